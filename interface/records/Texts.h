#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zarvo/common/StringUtils.h"

namespace zarvo::openapi::texts {

/// Why the text cannot be drawn, as "its text stops being UTF-8 at byte 3", or nothing when it can.
/// `name` is how the warning calls the text.
inline std::optional<std::string> FaultOfText(std::string_view text,
                                              const std::string& name = "its text") {
    const auto end = common::StringUtils::EndOfUtf8(text);
    if (!end) return std::nullopt;
    return name + " stops being UTF-8 at byte " + std::to_string(*end);
}

}  // namespace zarvo::openapi::texts
