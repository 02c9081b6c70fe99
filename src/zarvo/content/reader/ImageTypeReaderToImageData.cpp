#include "zarvo/content/reader/ImageTypeReaderToImageData.h"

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

std::shared_ptr<ImageData> makeNullImage(bool packing) {
    auto image =
        std::make_shared<ImageData>(1, 1, packing ? PixelFormat::RGBA4444 : PixelFormat::RGBA);
    image->clear();
    return image;
}

bool isImage(const ByteArray& bytes) {
    return bytes.getLength() >= kMinimumLength &&
           ImageDecoder::decodeHeader(bytes, bytes.getLength()).imageFormat !=
               image::ImageFormat::None;
}

}  // namespace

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
    if (!isImage(*bytes)) return completion(getNullData());

    _process(token, std::move(completion), [bytes, packing = _packing, limits = _limits] {
        const auto image = ImageDecoder::decodeFile(*bytes, limits);
        return image && packing ? image::PixelFormatConverter::PackTo16Bits(image) : image;
    });
}

}  // namespace zarvo::content::reader
