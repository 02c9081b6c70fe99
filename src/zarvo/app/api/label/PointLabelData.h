#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/label/BadgeData.h"
#include "zarvo/app/api/label/TextLineData.h"
#include "zarvo/app/api/label/style/PointLabelStyleData.h"

namespace zarvo::app::api::label {

/// How a label's icon answers the camera.
enum class PointTransformType : std::uint32_t {
    /// Turns with the map.
    Map = 0,
    /// Keeps its angle on the screen.
    Screen = 1,
    /// Turns with the map, but never upside down.
    Upright = 2,
    /// Drawn as Decal is.
    MapDecal = 3,
    /// Lies flat on the ground.
    Decal = 4,
};

struct PointTextData {
    /// From top to bottom.
    std::vector<TextLineData> lines{};

    [[nodiscard]] geometry::label::PointTextData toGeometryData() const;
};

struct PointLabelData {
    std::shared_ptr<style::IPointLabelStyle> style{};
    /// Unique within its group.
    std::string id{};
    /// Higher ranks are placed first.
    std::int64_t rank = 0;
    /// In map coordinates; z is the height above the terrain.
    Vector3d position{};
    PointTransformType transformType = PointTransformType::Screen;
    PointTextData text{};
    /// By the id of a badge of the style.
    std::map<std::string, BadgeDynamicTextData> badgeTexts{};
    bool clickable = false;

    [[nodiscard]] bool isDecal() const;
    [[nodiscard]] geometry::label::PointLabelData toGeometryData() const;
};

/// The record as a group keeps it.
struct InternalPointLabelData : PointLabelData {
    std::string groupId{};

    [[nodiscard]] geometry::label::PointLabelData toGeometryData() const;
};

}  // namespace zarvo::app::api::label
