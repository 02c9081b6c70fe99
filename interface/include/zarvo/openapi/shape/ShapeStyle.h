#pragma once
#pragma GCC visibility push(default)

// How shapes look: values, copied at the call. A shape names a style set, and each of its polygons
// or lines one style of that set. A style lists its looks by ascending zoom level; below the first,
// the shape is not seen.
//
// Widths are pixels of a screen of scale 2, that is half points, on every screen and level. A line
// with its outlines, and an area's outline taken twice, may be up to 255 wide.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/openapi/Platform.h"

namespace zarvo::openapi {

struct PerLevelPolygonStyle {
    UIColor color = UIColor::white();
    /// The outline is centred on the rings; 0 draws none.
    std::uint64_t strokeWidth = 0;
    UIColor strokeColor = UIColor::clear();
    /// The zoom level from which this look holds.
    std::int64_t level = 0;
};

struct PolygonStyle {
    std::vector<PerLevelPolygonStyle> styles{};
};

struct PolygonStyleSet {
    std::string styleSetID{};
    std::vector<PolygonStyle> styles{};

    void addStyle(PolygonStyle style) { styles.push_back(std::move(style)); }
};

enum class PolylineCapType {
    round = 0,
    square = 1,
    /// The line stops flat at its end points.
    none = 2,
    /// A square start, and an arrow head at the end.
    arrow = 3,
    /// The same with the head's corners rounded.
    roundArrow = 4,
};

struct PerLevelPolylineStyle {
    UIColor bodyColor = UIColor::white();
    std::uint64_t bodyWidth = 1;
    UIColor strokeColor = UIColor::clear();
    /// The outline is added on each side of the body; 0 draws none.
    std::uint64_t strokeWidth = 0;
    /// The zoom level from which this look holds.
    std::int64_t level = 0;
};

struct PolylineStyle {
    std::vector<PerLevelPolylineStyle> styles{};
};

struct PolylineStyleSet {
    std::string styleSetID{};
    std::vector<PolylineStyle> styles{};
    PolylineCapType capType = PolylineCapType::square;

    void addStyle(PolylineStyle style) { styles.push_back(std::move(style)); }
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
