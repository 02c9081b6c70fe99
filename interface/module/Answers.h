#pragma once

#include <cstddef>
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

/// The entries of a batch that cannot be made, which are passed over while the rest are added;
/// one line tells how many and why the first was.
class PassedOver {
public:
    /// Whether the entry at `index` is passed over for the fault.
    bool take(std::size_t index, const std::optional<std::string>& fault) {
        if (!fault) return false;
        if (_count++ == 0) _first = "entry " + std::to_string(index) + ": " + *fault;
        return true;
    }

    /// "addPois in layer places: 1 of 3 entries passed over, the rest added; entry 1: position ..."
    void tell(const std::string& call, std::size_t entries) const {
        if (_count == 0) return;
        Logger::logWarn(call + ": " + std::to_string(_count) + " of " + std::to_string(entries) +
                        " entries passed over, the rest added; " + _first);
    }

private:
    std::size_t _count = 0;
    std::string _first;
};

}  // namespace zarvo::openapi
