#include <algorithm>
#include <cstdlib>
#include <memory>

#include "zarvo/image/ImageData.h"
#include "zarvo/panorama/content/data/DepthMap.h"

/// Takes the input as the pixels of an RGB depth image whose last row is its header, two bytes of
/// size first, and looks up depths all over it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zarvo::content::data::DepthInfo;
    using zarvo::content::data::DepthMap;
    using zarvo::image::ImageData;
    using zarvo::image::PixelFormat;

    if (size < 2) return 0;
    const std::uint32_t width = 1 + data[0] % 64;
    const std::uint32_t height = 1 + data[1] % 64;
    auto image = std::make_shared<ImageData>(width, height, PixelFormat::RGB);
    image->clear();
    const std::size_t pixels = std::min<std::size_t>(size - 2, image->getLength());
    std::copy_n(data + 2, pixels, image->getBuffer());

    DepthMap map;
    map.initialize(image, "fuzzed");
    DepthInfo info;
    for (const float u : {0.0F, 0.25F, 0.5F, 0.999F, 1.0F}) {
        for (const float v : {0.0F, 0.3F, 0.71F, 1.0F}) {
            if (map.getDepthInfo(info, u, v) && !map.isValid()) std::abort();
        }
    }
    return 0;
}
