/*
 * Reads WebP headers and decodes WebP files with libwebp, and copies libwebp's own output buffers
 * into images. Decoding first fills the config with the file's features, checks the image against
 * them, then points libwebp at the image's buffer so that the pixels land there directly.
 */
#include <algorithm>

#include <webp/decode.h>

#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/codec/Codecs.h"

namespace zarvo::image {
namespace codec {
namespace {

using common::kCoreTag;
using common::log2Error;

bool succeeded(VP8StatusCode status) {
    if (status != VP8_STATUS_OK) log2Error(kCoreTag, "webp error: %d", static_cast<int>(status));
    return status == VP8_STATUS_OK;
}

}  // namespace

// Unlike DecodeWebp, this logs nothing on failure, and it leaves the header as it was.
void ProbeWebp(ImageHeader& header, Bytes file) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(file.data(), file.size(), &features) != VP8_STATUS_OK) return;
    header = {static_cast<std::uint32_t>(features.width),
              static_cast<std::uint32_t>(features.height),
              features.has_alpha ? PixelFormat::RGBA : PixelFormat::RGB, ImageFormat::WEBP};
}

bool DecodeWebp(ImageData& image, Bytes file) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) {
        log2Error(kCoreTag, "# InitDecoderConfig Error! Library version mismatch\n");
        return false;
    }
    if (!succeeded(WebPGetFeatures(file.data(), file.size(), &config.input))) return false;

    const PixelFormat format = image.getPixelFormat();
    if (format != PixelFormat::RGB && format != PixelFormat::RGBA) {
        log2Error(kCoreTag, "webp error: unsupported pixel format: %d", static_cast<int>(format));
        return false;
    }
    if (!CheckSize(image, {config.input.width, config.input.height})) return false;

    config.output.colorspace = format == PixelFormat::RGB ? MODE_RGB : MODE_RGBA;
    // With external memory libwebp allocates no output of its own, so there is no buffer to free
    // afterwards.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {.rgba = image.getBuffer(),
                            .stride = static_cast<int>(image.getLineByteLength()),
                            .size = image.getLength()};
    return succeeded(WebPDecode(file.data(), file.size(), &config));
}

}  // namespace codec

// The buffer must hold interleaved pixels in the image's own format, as nothing is converted.
// Sizes that differ are cropped to the smaller: strides of 400 and 300 bytes copy 300 bytes a row.
void CopyWebpDecBufferToBitmap(ImageData* image, const WebPDecBuffer& buffer) {
    const WebPRGBABuffer& source = buffer.u.RGBA;
    const int rows = std::min(buffer.height, image->getBounds().height);
    const int rowLength = std::min(source.stride, static_cast<int>(image->getLineByteLength()));
    for (std::ptrdiff_t y = 0; y < rows; ++y) {
        std::copy_n(source.rgba + y * source.stride, rowLength, image->getPixel(0, y));
    }
}

}  // namespace zarvo::image
