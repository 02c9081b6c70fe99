/*
 * Prepares the address templates of a view configuration: switches them to https, notes where the
 * placeholders begin and expands the server mark.
 */
#include "zarvo/app/config/uri/UriData.h"

#include <string_view>

#include "zarvo/common/StringUtils.h"

namespace zarvo::app::config::uri {

std::string ToSecureAddress(std::string address) {
    if (address.find("https://") == std::string::npos) {
        common::StringUtils::ReplaceAll(&address, "http://", "https://");
    }
    return address;
}

UriData UriData::MakeUriData(const std::string& text) {
    UriData data{.uri = ToSecureAddress(text), .placeholderIndex = kNoPlaceholder};
    if (const auto bracket = data.uri.find('['); bracket != std::string::npos) {
        data.placeholderIndex = static_cast<std::uint32_t>(bracket);
    }
    return data;
}

std::vector<std::string> UriData::getShards() const {
    constexpr std::string_view kShardMark = "|4|";
    const auto mark = uri.find(kShardMark);
    if (mark == std::string::npos) return {uri};

    std::vector<std::string> shards;
    for (const char* server : {"1", "2", "3", "4"}) {
        // Each copy starts from the unchanged template, so `mark` fits all four: "t|4|.example"
        // becomes "t1.example" to "t4.example".
        shards.emplace_back(uri).replace(mark, kShardMark.size(), server);
    }
    return shards;
}

}  // namespace zarvo::app::config::uri
