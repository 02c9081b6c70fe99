#pragma once

#include <cstdint>

namespace zarvo::image {

/// The kind of an encoded image file.
enum class ImageFormat : std::int32_t {
    None = -1,
    JPEG = 2,
    PNG = 13,
    WEBP = 14,
};

}  // namespace zarvo::image
