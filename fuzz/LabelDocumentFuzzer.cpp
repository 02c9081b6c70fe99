#include <cstdint>

#include "fuzz/FuzzedLayer.h"

/// Reads the input as the label document of a tile in view, as its layer's reader does, and
/// places and draws the labels that come of it in place of the tile's own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed =
        *new zarvo::fuzz::FuzzedLayer(*new zarvo::test::FuzzedMap, "landcover_label");
    fuzzed.run({data, size});
    return 0;
}
