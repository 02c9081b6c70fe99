/*
 * Mixes two colours and picks a palette's colour for an area or a road, where kinds without a
 * colour of their own share a broader one.
 */
#include "sample/map/Palette.h"

#include <cmath>

namespace zarvo::sample {

Rgb blend(Rgb from, Rgb to, double share) {
    Rgb mixed = 0;
    // Each channel is mixed alone, so none carries into the next: white to black at 0.5 gives
    // 127.5 per channel, rounded to 0x808080. The share has to stay within 0 to 1 for a channel to
    // fit its byte.
    for (const int shift : {0, 8, 16}) {
        const double channel = std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, share);
        mixed |= static_cast<Rgb>(std::lround(channel)) << shift;
    }
    return mixed;
}

Rgb Palette::colorOf(AreaKind kind) const {
    switch (kind) {
        case AreaKind::Forest: return forest;
        case AreaKind::Housing: return housing;
        case AreaKind::Commerce: return commerce;
        case AreaKind::Industry: return industry;
        case AreaKind::Campus: return campus;
        case AreaKind::Plaza: return plaza;
        case AreaKind::Water: return water;
        case AreaKind::Park:
        case AreaKind::Island: break;
    }
    // Islands are drawn as parks.
    return park;
}

CasedColor Palette::colorOf(RoadClass roadClass) const {
    switch (roadClass) {
        case RoadClass::Footpath: return {footpath, footpath};
        case RoadClass::Primary: return primary;
        case RoadClass::Motorway: return motorway;
        case RoadClass::Local:
        case RoadClass::Secondary: break;
    }
    // Local and secondary roads share the street colours.
    return street;
}

}  // namespace zarvo::sample
