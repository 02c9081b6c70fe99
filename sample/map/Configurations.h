#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::sample {

/// The view configuration of that name, if there is one, with addresses that begin with `origin`.
/// SampleServer lists the names.
[[nodiscard]] std::optional<std::string> makeConfiguration(std::string_view name,
                                                           const std::string& origin);

}  // namespace zarvo::sample
