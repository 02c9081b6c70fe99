#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zarvo::app::config::uri {

/// The address with "http://" turned into "https://", unless it holds "https://" already.
[[nodiscard]] std::string ToSecureAddress(std::string address);

/// An address template of a view configuration, such as "https://t|4|.example/[z]/[y]/[x].xgm".
struct UriData {
    static constexpr std::uint32_t kNoPlaceholder = std::numeric_limits<std::uint32_t>::max();

    /// Also makes the address secure.
    [[nodiscard]] static UriData MakeUriData(const std::string& text);

    /// One template per server: the first "|4|" stands for the numbers 1 to 4.
    [[nodiscard]] std::vector<std::string> getShards() const;

    std::string uri{};
    /// The position of the first "[".
    std::uint32_t placeholderIndex = 0;
};

}  // namespace zarvo::app::config::uri
