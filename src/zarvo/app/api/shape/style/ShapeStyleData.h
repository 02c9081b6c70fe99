#pragma once

// The style sets of shapes. A set is a list of styles, and a style a list of looks by level.

#include <cstdint>
#include <string>
#include <vector>

#include "zarvo/geometry/style/StyleData.h"
#include "zarvo/image/Color.h"

namespace zarvo::app::api::shape::style {

enum class LineCap : std::int32_t { Round = 0, Square = 1, None = 2, Arrow = 3, RoundArrow = 4 };

/// The lengths of a pattern's segments, drawn and blank in turn.
struct DashStyleData {
    std::vector<std::uint8_t> dashArray{};

    [[nodiscard]] geometry::style::DashStyleData toGeometryData() const {
        return {.dashArray = dashArray};
    }
};

/// Unlike a style file's, these widths reach the palette whole.
struct PolylineUnitStyleData {
    float bodyWidth = 1;
    image::Color bodyColor{};
    float strokeWidth = 0;
    image::Color strokeColor = image::Color::Transparent();
    /// Into the set's dashes; -1 for a solid line.
    std::int32_t dashIndex = -1;

    [[nodiscard]] geometry::style::StyleData toGeometryData(LineCap cap) const;
};

struct PolygonUnitStyleData {
    image::Color bodyColor{};
    float strokeWidth = 0;
    image::Color strokeColor = image::Color::Transparent();

    [[nodiscard]] geometry::style::StyleData toGeometryData() const;
};

/// A look that holds from `level` up to the next entry's level.
template <class Unit>
struct PerLevelData {
    std::uint32_t level = 0;
    Unit data{};
};

using PolylineStyleData = PerLevelData<PolylineUnitStyleData>;
using PolygonStyleData = PerLevelData<PolygonUnitStyleData>;

struct PolylineMultiStyleDatas {
    std::string id{};
    std::vector<std::vector<PolylineStyleData>> styles{};
    std::vector<DashStyleData> dashes{};
    LineCap capType = LineCap::Round;

    [[nodiscard]] std::vector<geometry::style::PerLevelStyleDatas> toGeometryData() const;
};

struct PolygonMultiStyleDatas {
    std::string id{};
    std::vector<std::vector<PolygonStyleData>> styles{};

    [[nodiscard]] std::vector<geometry::style::PerLevelStyleDatas> toGeometryData() const;
};

// Sets of a single style. They serve wherever a set is asked for.

struct PolylineStyleDatas {
    std::string id{};
    std::vector<PolylineStyleData> styles{};
    std::vector<DashStyleData> dashes{};
    LineCap capType = LineCap::Round;

    operator PolylineMultiStyleDatas() const { return {id, {styles}, dashes, capType}; }
};

struct PolygonStyleDatas {
    std::string id{};
    std::vector<PolygonStyleData> styles{};

    operator PolygonMultiStyleDatas() const { return {id, {styles}}; }
};

}  // namespace zarvo::app::api::shape::style
