#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zarvo/common/ContentTexts.h"

namespace zarvo::openapi::texts {

/// Why the text cannot be drawn, as "its text stops being UTF-8 at byte 3", or nothing when it can.
/// `name` is how the warning calls the text.
inline std::optional<std::string> FaultOfText(std::string_view text,
                                              const std::string& name = "its text") {
    return common::FaultOfText(text, name);
}

}  // namespace zarvo::openapi::texts
