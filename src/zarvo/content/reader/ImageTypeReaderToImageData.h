#pragma once

#include "zarvo/content/reader/TwoPhaseTypeReader.h"
#include "zarvo/image/ImageLimits.h"

namespace zarvo::graphics::device {
class IGraphicsDevice;
}

namespace zarvo::content::reader {

/// Decodes a PNG, JPEG or WebP file into an `image::ImageData`, without touching the device. Its
/// null data is an image of one transparent pixel.
class ImageTypeReaderToImageData final : public TwoPhaseTypeReader {
public:
    static constexpr const char* kContentType = "image";

    /// With `packing`, colour images are reduced to 16 bits a pixel. Larger images than `limits`
    /// are refused unread.
    explicit ImageTypeReaderToImageData(bool packing, ContentType contentType = kContentType,
                                        const image::ImageLimits& limits = {});

    /// Images that become textures of the device, of at most `maxPixels` pixels.
    [[nodiscard]] static image::ImageLimits TextureLimits(
        const graphics::device::IGraphicsDevice& device,
        std::uint64_t maxPixels = image::ImageLimits::kDefaultMaxPixels);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;

private:
    const bool _packing;
    const image::ImageLimits _limits;
};

}  // namespace zarvo::content::reader
