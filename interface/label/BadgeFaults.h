#pragma once

#include <optional>
#include <string>

#include "interface/records/Offsets.h"
#include "zarvo/openapi/label/PoiStyle.h"

namespace zarvo::openapi {

/// Why the badge cannot be drawn, as "badge open has no image", or nothing when it can.
inline std::optional<std::string> FaultOfBadge(const PoiBadge& badge) {
    if (!badge.image) return "badge " + badge.badgeID + " has no image";
    return offsets::FaultOf(badge.offset, "badge " + badge.badgeID + "'s offset");
}

}  // namespace zarvo::openapi
