#pragma once

// The style sets of routes: styles of per-level looks, and the patterns that the looks draw along
// their lines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/style/StyleData.h"
#include "zarvo/image/Color.h"

namespace zarvo::image {
class ImageData;
}
namespace zarvo::geometry::style::pattern {
class IPattern;
}

namespace zarvo::app::api::route::style {

/// An image repeated along a line, `distance` pixels apart, with an optional symbol.
struct PatternData {
    std::shared_ptr<image::ImageData> patternImage{};
    float distance = 0;
    std::shared_ptr<image::ImageData> symbolImage{};
    bool pinStart = false;
    bool pinEnd = false;

    [[nodiscard]] std::shared_ptr<geometry::style::pattern::IPattern> toGeometryData() const;
};

/// Widths in pixels, as the host gives them.
struct RouteUnitStyleData {
    float width = 1;
    image::Color color{0xFFFFFFFF};
    float strokeWidth = 0;
    image::Color strokeColor{0xFFFFFF00};
    /// Into the set's patterns; negative for none, and past the end for the last.
    std::int32_t patternIndex = -1;

    [[nodiscard]] geometry::style::StyleData toGeometryData(
        const std::vector<std::shared_ptr<geometry::style::pattern::IPattern>>& patterns) const;
};

/// A look that holds from `level` up to the next entry's level.
struct RouteStyleData {
    std::uint32_t level = 0;
    RouteUnitStyleData data{};
};

struct RouteMultiStyleDatas {
    std::string id{};
    std::vector<PatternData> patterns{};
    std::vector<std::vector<RouteStyleData>> styles{};

    [[nodiscard]] std::vector<geometry::style::PerLevelStyleDatas> toGeometryData(
        const std::vector<std::shared_ptr<geometry::style::pattern::IPattern>>& patterns) const;
};

/// A set of one style and no patterns.
struct RouteStyleDatas {
    std::string id{};
    std::vector<RouteStyleData> styles{};

    operator RouteMultiStyleDatas() const { return {id, {}, {styles}}; }
};

}  // namespace zarvo::app::api::route::style
