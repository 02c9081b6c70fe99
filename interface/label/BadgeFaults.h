#pragma once

#include <optional>
#include <string>

#include "interface/module/Answers.h"
#include "interface/records/Amounts.h"
#include "interface/records/Offsets.h"
#include "zarvo/openapi/label/PoiStyle.h"

namespace zarvo::openapi {

/// Why the badge cannot be drawn, as "badge open has no image", or nothing when it can.
inline std::optional<std::string> FaultOfBadge(const PoiBadge& badge) {
    if (!badge.image) return "badge " + badge.badgeID + " has no image";
    return offsets::FaultOf(badge.offset, "badge " + badge.badgeID + "'s offset");
}

/// The badge with its order held within the engine's 32 bits; `call` tells of a cap once, naming
/// `item`, as "for POI bus of layer stops".
inline PoiBadge HeldBadge(PoiBadge badge, const std::string& call, const std::string& item) {
    TellCapped(
        call, item,
        amounts::CapOfStored<std::int32_t>(badge.zOrder, "badge " + badge.badgeID + "'s zOrder"));
    badge.zOrder = amounts::Held<std::int32_t>(badge.zOrder);
    return badge;
}

}  // namespace zarvo::openapi
