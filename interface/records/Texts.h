#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zarvo/common/ContentTexts.h"
#include "zarvo/common/LogText.h"

namespace zarvo::openapi::texts {

/// Why the text cannot be drawn, as "its text stops being UTF-8 at byte 3", or nothing when it can.
/// `name` is how the warning calls the text.
inline std::optional<std::string> FaultOfText(std::string_view text,
                                              const std::string& name = "its text") {
    return common::FaultOfText(text, name);
}

/// Why the name or ID cannot name an item, as "its ID is empty" or "its ID stops being UTF-8 at
/// byte 3", or nothing when it can. `name` is how the warning calls it.
inline std::optional<std::string> FaultOfName(std::string_view text,
                                              const std::string& name = "its ID") {
    if (text.empty()) return name + " is empty";
    return FaultOfText(text, name);
}

/// The name as a warning shows it: in quotes, with its control characters written out, or as "a
/// name that is not UTF-8" when a line cannot show it.
inline std::string Shown(std::string_view name) {
    if (FaultOfText(name)) return "a name that is not UTF-8";
    return "\"" + common::LogText(name) + "\"";
}

/// The item as a warning names it, as "for layer places", or "for a layer" when its name is not
/// one that a line can show.
inline std::string ItemNamed(const std::string& kind, std::string_view name) {
    if (FaultOfName(name)) {
        const bool vowel =
            !kind.empty() && std::string_view("aeiou").find(kind[0]) != std::string_view::npos;
        return (vowel ? "for an " : "for a ") + kind;
    }
    return "for " + kind + " " + std::string(name);
}

}  // namespace zarvo::openapi::texts
