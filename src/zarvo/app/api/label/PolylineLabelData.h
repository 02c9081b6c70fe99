#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/label/TextLineData.h"
#include "zarvo/app/api/label/style/PolylineLabelStyleData.h"
#include "zarvo/geometry/label/polyline/PolylineLabelData.h"

namespace zarvo::app::api::label {

struct PolylineLabelData {
    /// Unique among the point and polyline labels of its group.
    std::string id{};
    std::shared_ptr<style::IPolylineLabelStyle> style{};
    /// Higher ranks are placed first.
    std::int64_t rank = 0;
    TextLineData text{};
    /// At least two, in map coordinates.
    std::vector<Vector3d> points{};

    [[nodiscard]] geometry::label::PolylineLabelData toGeometryData() const;
};

/// The record as a group keeps it.
struct InternalPolylineLabelData : PolylineLabelData {
    std::string groupId{};

    [[nodiscard]] geometry::label::PolylineLabelData toGeometryData() const;
};

}  // namespace zarvo::app::api::label
