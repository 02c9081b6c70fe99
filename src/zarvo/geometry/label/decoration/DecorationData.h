#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::label::decoration {

/// What a badge is made from.
struct DecorationData {
    std::shared_ptr<image::ImageData> image{};
    /// In unscaled pixels from the icon's anchor.
    Vector2f offset{};
    std::int32_t zOrder = 0;
    std::string id{};
};

}  // namespace zarvo::geometry::label::decoration
