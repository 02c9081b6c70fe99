#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "zarvo/common/Log.h"
#include "zarvo/image/ImageData.h"

/// The calls into libpng, libjpeg-turbo and libwebp behind ImageDecoder and ImageEncoder.
namespace zarvo::image::codec {

using Bytes = std::span<const std::uint8_t>;

void ProbePng(ImageHeader& header, Bytes file);
void ProbeJpeg(ImageHeader& header, Bytes file);
void ProbeWebp(ImageHeader& header, Bytes file);

bool DecodePng(ImageData& image, Bytes file);
bool DecodeJpeg(ImageData& image, Bytes file);
bool DecodeWebp(ImageData& image, Bytes file);

std::vector<std::uint8_t> EncodePng(const ImageData& image, bool flip);
std::vector<std::uint8_t> EncodeJpeg(const ImageData& image, int quality);

/// The libraries write as many pixels as the file has, so the image must have exactly that size.
inline bool CheckSize(const ImageData& image, const ImageData::Size& fileSize) {
    if (image.getSize() == fileSize) return true;
    common::log2Error(common::kCoreTag, "cannot decode a file of %ux%u into an image of %ux%u",
                      fileSize.width, fileSize.height, image.getWidth(), image.getHeight());
    return false;
}

}  // namespace zarvo::image::codec
