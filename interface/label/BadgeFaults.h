#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "zarvo/openapi/label/PoiStyle.h"

namespace zarvo::openapi {

/// Why the badge cannot be drawn, as "badge open has no image", or nothing when it can.
inline std::optional<std::string> FaultOfBadge(const PoiBadge& badge) {
    if (!badge.image) return "badge " + badge.badgeID + " has no image";
    if (!std::isfinite(badge.offset.x) || !std::isfinite(badge.offset.y)) {
        char offset[64];
        std::snprintf(offset, sizeof offset, "(%g, %g)", badge.offset.x, badge.offset.y);
        return "badge " + badge.badgeID + "'s offset " + offset + " is not finite";
    }
    return std::nullopt;
}

}  // namespace zarvo::openapi
