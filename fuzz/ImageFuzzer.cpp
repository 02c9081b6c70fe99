#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/support/LogCapture.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"

/// Probes the input as a PNG, JPEG or WebP file and decodes it into its own pixel format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zarvo;
    // Decoders log what they refuse; a fuzzer has no use for the lines.
    static auto& log = *new test::LogCapture;

    const auto bytes = base::container::ByteArray::CopyOf({data, size});
    const image::ImageHeader header = image::ImageDecoder::decodeHeader(*bytes, bytes->getLength());
    bytes->setPosition(0);
    if (const auto decoded = image::ImageDecoder::decodeFile(*bytes)) {
        if (decoded->getWidth() != header.width || decoded->getHeight() != header.height ||
            decoded->getPixelFormat() != header.pixelFormat) {
            std::fprintf(stderr, "the image differs from its header\n");
            std::abort();
        }
    }
    log.clear();
    return 0;
}
