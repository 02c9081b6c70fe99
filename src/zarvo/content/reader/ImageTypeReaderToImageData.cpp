/*
 * Turns the bytes of an image file into pixels in two steps. `read` looks at the header on the
 * calling thread and answers unusable bytes at once with the null image; the rest goes to a job
 * that decodes the file and, with packing on, passes the result through `pack`. The job works on
 * copies of the settings and a shared hold on the bytes, so it needs nothing of the reader.
 */
#include "zarvo/content/reader/ImageTypeReaderToImageData.h"

#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::content::reader {
namespace {

using base::container::ByteArray;
using image::ImageData;
using image::ImageDecoder;
using image::PixelFormat;

constexpr std::uint32_t kMinimumLength = 2;

// With packing on, the single pixel has 16 bits too, like the packed images it stands in for.
std::shared_ptr<ImageData> makeNullImage(bool packing) {
    auto image =
        std::make_shared<ImageData>(1, 1, packing ? PixelFormat::RGBA4444 : PixelFormat::RGBA);
    image->clear();
    return image;
}

/// Formats that packing leaves as they are, because they have 16 bits a pixel or fewer.
bool isSmall(PixelFormat format) {
    return format == PixelFormat::Gray || format == PixelFormat::GrayAlpha ||
           format == PixelFormat::RGB565 || format == PixelFormat::RGBA4444;
}

bool isPackable(PixelFormat format) {
    return format == PixelFormat::RGB || format == PixelFormat::RGBA;
}

/// An image of another format than those two kinds is delivered as it was decoded.
std::shared_ptr<ImageData> pack(const std::shared_ptr<ImageData>& image) {
    if (isPackable(image->getPixelFormat()))
        return image::PixelFormatConverter::PackTo16Bits(image);
    // Only logs: the image is still returned unpacked.
    if (!isSmall(image->getPixelFormat())) {
        common::log2Error(common::kCoreTag, "Can't packed this pixel format");
    }
    return image;
}

}  // namespace

// The null image is made from the parameter because the base is initialised before `_packing`.
ImageTypeReaderToImageData::ImageTypeReaderToImageData(bool packing, ContentType contentType,
                                                       const image::ImageLimits& limits)
    : TwoPhaseTypeReader(std::move(contentType), makeNullImage(packing)),
      _packing(packing),
      _limits(limits) {}

image::ImageLimits ImageTypeReaderToImageData::TextureLimits(
    const graphics::device::IGraphicsDevice& device, std::uint64_t maxPixels) {
    return {.maxSide = device.getMaxTextureSize(), .maxPixels = maxPixels};
}

void ImageTypeReaderToImageData::read(const std::shared_ptr<ByteArray>& bytes,
                                      const std::shared_ptr<base::command::ICommand>& token,
                                      ReadCompletion completion) {
    // Also catches the empty bytes of a failed download, before the header is decoded.
    if (bytes->getLength() < kMinimumLength) return completion(getNullData());
    const auto header = ImageDecoder::decodeHeader(*bytes, bytes->getLength());
    if (header.imageFormat == image::ImageFormat::None) return completion(getNullData());
    // Tells of the format early, but the read goes on and the image is decoded all the same.
    if (_packing && !isPackable(header.pixelFormat) && !isSmall(header.pixelFormat)) {
        common::log2Error(common::kCoreTag, "Can't packed a image");
    }

    _process(token, std::move(completion), [bytes, packing = _packing, limits = _limits] {
        const auto image = ImageDecoder::decodeFile(*bytes, limits);
        // A null image skips `pack`, which would dereference it.
        return image && packing ? pack(image) : image;
    });
}

}  // namespace zarvo::content::reader
