#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/image/ImageHeader.h"
#include "zarvo/image/ImageLimits.h"

struct WebPDecBuffer;

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::image {

class ImageData;

/// Probes and decodes PNG, JPEG and WebP files. It keeps no state, so any number of threads may
/// decode at once. Failures are logged, never thrown.
class ImageDecoder {
public:
    /// Reads the header of the `length` bytes at the position of `bytes`. The image format is None
    /// when they are not recognised, and the pixel format when no PixelFormat suits the file.
    [[nodiscard]] static ImageHeader decodeHeader(const base::container::ByteArray& bytes,
                                                  std::uint32_t length);

    /// Decodes the `length` bytes at the position of `bytes` into `image`, which has the file's
    /// size and the wanted pixel format. On failure the image is zeroed.
    ///
    /// PNG decodes into every format but RGB565 and RGBA4444, JPEG into Gray, Alpha and RGB, and
    /// WebP into RGB and RGBA.
    static bool decode(ImageData* image, const base::container::ByteArray& bytes,
                       ImageFormat format, std::uint32_t length);

    /// Decodes the rest of `bytes` into a new image of the file's own size and format. Null when
    /// the file is not recognised, broken, or larger than the limits, which is known before any
    /// pixel memory is taken.
    [[nodiscard]] static std::shared_ptr<ImageData> decodeFile(
        const base::container::ByteArray& bytes, const ImageLimits& limits = {});

    /// Whether the header is within the limits; logs why not.
    [[nodiscard]] static bool IsWithin(const ImageHeader& header, const ImageLimits& limits);

    /// The probes for one kind each. They leave `header` alone when they cannot read the file.
    static void GetPngImageInfo(ImageHeader* header, const char* data, int length);
    static void GetJpegImageInfo(ImageHeader* header, const char* data, int length);
    static void GetWebpImageInfo(ImageHeader* header, const char* data, int length);
};

/// Copies the rows of a buffer that libwebp decoded as RGB or RGBA, as far as they fit.
void CopyWebpDecBufferToBitmap(ImageData* image, const WebPDecBuffer& buffer);

}  // namespace zarvo::image
