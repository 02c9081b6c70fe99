#pragma once

#include <optional>
#include <string_view>

#include <json/value.h>

namespace zarvo::content {

/// Parses a JSON document, in which comments are allowed. Gives nothing when it is malformed or
/// nested too deeply, and never throws. Any thread may call it.
[[nodiscard]] std::optional<Json::Value> ParseJson(std::string_view text);

}  // namespace zarvo::content
