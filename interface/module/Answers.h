#pragma once

#include <optional>
#include <string>

#include "interface/module/Logger.h"

namespace zarvo::openapi {

/// The two ways in which a public call answers a value it cannot take as it is: refused, with one
/// warning that names the call, the item and the value, or capped, with one line that says so.
/// `item` names the item with its preposition, as "for POI bus of layer stops" or "on view map".

/// Whether `call` must refuse for the fault; if so, it has warned "<call> refused <item>: <fault>;
/// <outcome>".
inline bool Refuses(const std::string& call, const std::string& item,
                    const std::optional<std::string>& fault, const std::string& outcome) {
    if (!fault) return false;
    Logger::logWarn(call + " refused " + item + ": " + *fault + "; " + outcome);
    return true;
}

/// Says "<call> <item>: <cap>" when a value has been capped.
inline void TellCapped(const std::string& call, const std::string& item,
                       const std::optional<std::string>& cap) {
    if (cap) Logger::logWarn(call + " " + item + ": " + *cap);
}

}  // namespace zarvo::openapi
