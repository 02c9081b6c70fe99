#pragma once
#pragma GCC visibility push(default)

// What shapes are made from: values, copied at the call. In all four records:
//
// - `shapeID` is unique in its layer or dim screen, and is made up if absent;
// - `styleID` names a style set that was added before; an unknown one draws plain white;
// - `zOrder` orders the shapes of one layer, the highest on top; the engine keeps 32 bits, and an
//   order beyond them stands at the nearer end of their range, with a warning;
// - `isValid` tells whether there is anything to draw. Other records are refused.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/openapi/shape/ShapeGeometry.h"

namespace zarvo::openapi {

struct PolygonShapeOptions {
    std::optional<std::string> shapeID{};
    std::string styleID{};
    std::int64_t zOrder = 0;
    /// What the offsets start from.
    MapPoint basePosition{};
    std::vector<Polygon> polygons{};

    [[nodiscard]] bool isValid() const { return std::ranges::any_of(polygons, &Polygon::isValid); }
};

struct PolylineShapeOptions {
    std::optional<std::string> shapeID{};
    std::string styleID{};
    std::int64_t zOrder = 0;
    /// What the offsets start from.
    MapPoint basePosition{};
    std::vector<Polyline> polylines{};

    [[nodiscard]] bool isValid() const {
        return std::ranges::any_of(polylines, &Polyline::isValid);
    }
};

struct MapPolygonShapeOptions {
    std::optional<std::string> shapeID{};
    std::string styleID{};
    std::int64_t zOrder = 0;
    std::vector<MapPolygon> polygons{};

    [[nodiscard]] bool isValid() const {
        return std::ranges::any_of(polygons, &MapPolygon::isValid);
    }
};

struct MapPolylineShapeOptions {
    std::optional<std::string> shapeID{};
    std::string styleID{};
    std::int64_t zOrder = 0;
    std::vector<MapPolyline> polylines{};

    [[nodiscard]] bool isValid() const {
        return std::ranges::any_of(polylines, &MapPolyline::isValid);
    }
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
