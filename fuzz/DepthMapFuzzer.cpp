#include <algorithm>
#include <cstdlib>
#include <memory>

#include "fuzz/DepthMapInput.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/panorama/content/data/DepthMap.h"

/// Takes the input as an RGB depth image, its size first (fuzz::DepthMapInput), whose last row is
/// its header, and looks up depths all over it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zarvo::content::data::DepthInfo;
    using zarvo::content::data::DepthMap;

    const auto image = zarvo::fuzz::DepthMapInput::Read({data, size});
    if (!image) return 0;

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
