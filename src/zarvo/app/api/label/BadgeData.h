#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/label/TextLineData.h"
#include "zarvo/app/api/label/style/TextLineStyleData.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::app::api::label {

/// A small image attached to a label's icon.
struct BadgeData {
    /// Unique within one label.
    std::string id{};
    std::shared_ptr<image::ImageData> image{};
    /// Where the badge's centre lies, in fractions of the icon's size from its top left.
    Vector2f offset{};
    std::int32_t zOrder = 0;
    /// For the lines of the badge's text, if it has one.
    std::vector<style::TextLineStyleData> textStyles{};
};

/// Text to be drawn onto a badge's image.
struct BadgeDynamicTextData {
    std::vector<TextLineData> lines{};
};

}  // namespace zarvo::app::api::label
