/*
 * Converts a host's style sets into the per-level data from which palettes are built. Both kinds
 * of set run through one template, which keeps the order of styles and levels.
 */
#include "zarvo/app/api/shape/style/ShapeStyleData.h"

#include <algorithm>
#include <limits>

namespace zarvo::app::api::shape::style {
namespace {

using geometry::style::PerLevelStyleDatas;

template <class Unit>
std::vector<PerLevelStyleDatas> convert(const std::vector<std::vector<PerLevelData<Unit>>>& styles,
                                        auto... unitArguments) {
    // The host's levels are unsigned and the palette's signed. Without this cap the level
    // 4294967295 would be cast to -1; with it, it becomes 2147483647.
    constexpr std::uint32_t kHighestLevel = std::numeric_limits<std::int32_t>::max();
    std::vector<PerLevelStyleDatas> converted;
    for (const auto& entries : styles) {
        // A style without entries still takes its place, or the indexes of those after it would
        // shift.
        PerLevelStyleDatas& style = converted.emplace_back();
        for (const auto& [level, unit] : entries) {
            style.push_back({static_cast<std::int32_t>(std::min(level, kHighestLevel)),
                             unit.toGeometryData(unitArguments...)});
        }
    }
    return converted;
}

}  // namespace

// Dash ids are one above the host's indexes: -1, the solid line, becomes 0, and the first pattern
// becomes 1.
geometry::style::StyleData PolylineUnitStyleData::toGeometryData(LineCap cap) const {
    return {.color = bodyColor,
            .size = bodyWidth,
            .strokeSize = strokeWidth,
            .strokeColor = strokeColor,
            .cap = static_cast<std::uint8_t>(cap),
            .dashId = dashIndex + 1};
}

geometry::style::StyleData PolygonUnitStyleData::toGeometryData() const {
    return {.color = bodyColor, .strokeSize = strokeWidth, .strokeColor = strokeColor};
}

std::vector<PerLevelStyleDatas> PolylineMultiStyleDatas::toGeometryData() const {
    return convert(styles, capType);
}

std::vector<PerLevelStyleDatas> PolygonMultiStyleDatas::toGeometryData() const {
    return convert(styles);
}

}  // namespace zarvo::app::api::shape::style
