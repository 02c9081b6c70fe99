#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "zarvo/platform/UIImage.h"

namespace zarvo::image {
class ImageData;
}

// From the host's images to the engine's. Any thread.

namespace zarvo::bridge {

/// Decodes a PNG, JPEG or WebP file; null when that fails or gives a 16-bit format. Grey with alpha
/// becomes RGBA. `pack` then turns RGB into RGB565 and RGBA into RGBA4444.
std::shared_ptr<image::ImageData> convertNSDataToImageData(std::span<const std::uint8_t> file,
                                                           bool pack);

/// The same for a host image; null when there is none.
std::shared_ptr<image::ImageData> convertBitmapObjectToImageData(
    const std::optional<platform::UIImage>& image, bool pack);

/// The 16-bit form of an RGB or RGBA image; any other image as it is.
std::shared_ptr<image::ImageData> convertImageFormat(std::shared_ptr<image::ImageData> image);

/// The name of a registered picture: "api://" and then `name`.
std::string insertAPIPrefix(const std::string& name);

/// Names a picture by its content: "api://" and a digest of the checksums of its PNG chunks.
std::string getPNGDataAssetId(std::span<const std::uint8_t> png);

/// The same for a host image, by its PNG form.
std::string getAssetId(const platform::UIImage& image);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string createMD5(std::span<const std::uint8_t> bytes);

}  // namespace zarvo::bridge
