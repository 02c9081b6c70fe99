#pragma once

#include <string>
#include <string_view>

namespace zarvo::base::io {

/// The text as one segment of an address's path, whatever it holds. Letters, digits and "-._~" stay
/// as they are, unless they make up "." or "..".
[[nodiscard]] std::string EncodePathSegment(std::string_view text);

/// The same for each segment between the slashes.
[[nodiscard]] std::string EncodePath(std::string_view path);

}  // namespace zarvo::base::io
