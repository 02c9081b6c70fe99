#pragma once

#include <memory>
#include <vector>

#include "zarvo/geometry/label/transition/Transition.h"
#include "zarvo/geometry/style/LayoutType.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::label {

class DeferredImage;

/// The parts that start their entrance when a style result is bound.
struct EntranceTransition {
    bool icon = false;
    bool text = false;
};

struct PointTextStyleLineResult {
    std::shared_ptr<image::ImageData> image{};
    /// How far down the next line starts, in heights of this one.
    float lineSpacing = 1.0f;
    /// The line, whose pixels are drawn when they are first shown; it then stands in for `image`.
    std::shared_ptr<DeferredImage> textImage{};
};

/// The rendered look of a point label. It can be kept and bound again.
struct PointLabelStyleResult {
    /// The icon; for a label without one, its text as one image, or else a transparent pixel.
    std::shared_ptr<image::ImageData> image{};
    /// The anchor as fractions of the image's size.
    Vector2f origin{0.5f, 0.5f};
    /// For a label without an icon, its text, whose pixels are drawn when they are first shown;
    /// it then stands in for `image`.
    std::shared_ptr<DeferredImage> textImage{};
    transition::Transition iconTransition{};
    /// The text beside an icon.
    std::vector<PointTextStyleLineResult> textLines{};
    /// The text's positions in order of preference; without any the text is not shown.
    std::vector<style::LayoutType> layouts{};
    transition::Transition textTransition{};
    /// The room, in pixels, that other icons leave around this one.
    float padding = 0.0f;
    float scale = 1.0f;
};

}  // namespace zarvo::geometry::label
