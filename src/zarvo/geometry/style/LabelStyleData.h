#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/geometry/font/TextFormat.h"
#include "zarvo/geometry/style/LayoutType.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::style {

enum class TransitionType : std::uint32_t { None = 0, Fade = 1, Scale = 2 };

/// How a part of a label appears and disappears.
struct TransitionData {
    TransitionType entrance = TransitionType::Fade;
    TransitionType exit = TransitionType::Fade;

    bool operator==(const TransitionData&) const = default;
};

struct TextStyleData {
    /// One for each line of text.
    std::vector<font::TextFormat> formats{};
    /// The positions to try for the text, in order.
    std::vector<LayoutType> layouts{};
    TransitionData transition{};
};

/// The look of a point or line label at one level.
struct LabelStyleData {
    /// The value of `upright` that keeps text upright.
    static constexpr std::uint32_t kUpright = 2;

    std::shared_ptr<image::ImageData> icon{};
    /// The icon's origin as a fraction of its size.
    Vector2f iconAnchor{0.5f, 0.5f};
    TransitionData iconTransition{};
    TextStyleData text{};
    float padding = 0.0f;
    /// A point label is drawn at this times the display scale.
    float scale = 1.0f;
    Vector2f offset{0.0f, 0.0f};
    /// How the label is oriented: 0 or kUpright.
    std::uint32_t upright = 0;
};

/// A look that holds from `level` up to the next entry's level.
struct PerLevelLabelStyleData {
    std::uint32_t level = 0;
    LabelStyleData data{};
};

/// Ascending by level.
using PerLevelLabelStyleDatas = std::vector<PerLevelLabelStyleData>;

}  // namespace zarvo::geometry::style
