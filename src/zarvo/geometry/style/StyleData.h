#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/image/Color.h"

namespace zarvo::geometry::style {

namespace pattern {
class IPattern;
}

/// The look of a line or polygon at one level.
struct StyleData {
    image::Color color{0xFFFFFFFF};
    /// The widths of a line's body and of its outline.
    float size = 0.0f;
    float strokeSize = 0.0f;
    image::Color strokeColor = image::Color::Transparent();
    /// A CapType number.
    std::uint8_t cap = 0;
    /// 0 for a solid line, k for the k-th dash pattern of the collection.
    std::int32_t dashId = 0;
    std::shared_ptr<pattern::IPattern> pattern{};
};

/// One dash pattern.
struct DashStyleData {
    /// The lengths of its segments, drawn and blank in turn.
    std::vector<std::uint8_t> dashArray{};
    std::uint8_t scale = 1;
    /// 1 when the lengths have already been multiplied by the scale.
    std::uint8_t scaled = 0;
    bool inversion = false;
};

/// A look that holds from `level` up to the next entry's level.
struct PerLevelStyleData {
    std::int32_t level = 0;
    StyleData data{};
};

/// Ascending by level.
using PerLevelStyleDatas = std::vector<PerLevelStyleData>;

}  // namespace zarvo::geometry::style
