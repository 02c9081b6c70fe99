/*
 * Converts the host's route style records into the pattern and style data of the geometry code.
 * Patterns are converted on their own, and the finished list is handed to the style conversion, so
 * looks with the same index share one pattern object.
 */
#include "zarvo/app/api/route/style/RouteStyleData.h"

#include <algorithm>
#include <limits>

#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/pattern/IPattern.h"

namespace zarvo::app::api::route::style {

std::shared_ptr<geometry::style::pattern::IPattern> PatternData::toGeometryData() const {
    return geometry::factory::StyleFactory::CreatePattern({.patternImage = patternImage,
                                                           .distance = distance,
                                                           .symbolImage = symbolImage,
                                                           .pinStart = pinStart,
                                                           .pinEnd = pinEnd});
}

geometry::style::StyleData RouteUnitStyleData::toGeometryData(
    const std::vector<std::shared_ptr<geometry::style::pattern::IPattern>>& patterns) const {
    geometry::style::StyleData data{
        .color = color, .size = width, .strokeSize = strokeWidth, .strokeColor = strokeColor};
    // With three patterns, index 1 gives the second, 7 is cut to 2 and gives the third, and -1
    // gives none. The test for an empty list keeps `last` from being -1.
    if (!patterns.empty() && patternIndex >= 0) {
        const auto last = static_cast<std::int32_t>(patterns.size()) - 1;
        data.pattern = patterns[static_cast<std::size_t>(std::min(patternIndex, last))];
    }
    return data;
}

std::vector<geometry::style::PerLevelStyleDatas> RouteMultiStyleDatas::toGeometryData(
    const std::vector<std::shared_ptr<geometry::style::pattern::IPattern>>& made) const {
    // Levels are unsigned here but signed in the result: uncut, 4294967295 would become -1 instead
    // of a very high level.
    constexpr std::uint32_t kHighestLevel = std::numeric_limits<std::int32_t>::max();
    std::vector<geometry::style::PerLevelStyleDatas> converted;
    for (const auto& entries : styles) {
        // Added even when `entries` is empty, so that positions in the result match those in
        // `styles`.
        auto& style = converted.emplace_back();
        for (const auto& [level, unit] : entries) {
            style.push_back({static_cast<std::int32_t>(std::min(level, kHighestLevel)),
                             unit.toGeometryData(made)});
        }
    }
    return converted;
}

}  // namespace zarvo::app::api::route::style
