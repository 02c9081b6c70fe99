#pragma once

#include <cstdint>

#include "sample/city/City.h"

// What the tiles and the styles agree on: the names of the categories, the style ids within each,
// and the level at which each thing appears.
namespace zarvo::sample {

namespace category {

// The base map, from the bottom up. Each is drawn in all tiles before the next begins, which is
// why casings and fills are apart: no casing then crosses a junction, even at a tile's edge.
inline constexpr const char* kGround = "ground";
inline constexpr const char* kLandCover = "land_cover";
inline constexpr const char* kFootprints = "footprints";
inline constexpr const char* kCasings = "casings";
inline constexpr const char* kStreets = "streets";
inline constexpr const char* kMainRoads = "main_roads";
inline constexpr const char* kViaducts = "viaducts";
inline constexpr const char* kRoadNames = "road_names";

inline constexpr const char* kBuildings = "building_blocks";
inline constexpr const char* kTraffic = "traffic_flow";
inline constexpr const char* kRelief = "relief_mesh";

inline constexpr const char* kWaterNames = "water_names";
inline constexpr const char* kRegionNames = "region_names";
inline constexpr const char* kPlaces = "places";

}  // namespace category

enum class Ground { Sea, Land };
/// These share a category with the motorways, so they count on from the road classes.
enum class Railway { Bed = static_cast<int>(RoadClass::Motorway) + 1, Dashes };
enum class Traffic { Free, Slow, Jammed };

/// The style id of an `AreaKind`, a `RoadClass`, a `Fabric`, a `PlaceKind` or one of the above.
template <class Kind>
[[nodiscard]] constexpr std::uint16_t styleOf(Kind kind) {
    return static_cast<std::uint16_t>(kind) + 1;
}

inline constexpr int kFirstRailwayLevel = 12;
inline constexpr int kFirstBuildingLevel = 16;

[[nodiscard]] constexpr int firstLevelOf(RoadClass roadClass) {
    switch (roadClass) {
        case RoadClass::Footpath: return 16;
        case RoadClass::Local: return 14;
        case RoadClass::Secondary: return 12;
        case RoadClass::Primary: return 10;
        case RoadClass::Motorway: break;
    }
    return 8;
}

[[nodiscard]] constexpr const char* categoryOf(PlaceKind kind) {
    if (kind == PlaceKind::Water) return category::kWaterNames;
    return kind <= PlaceKind::Neighbourhood ? category::kRegionNames : category::kPlaces;
}

}  // namespace zarvo::sample
