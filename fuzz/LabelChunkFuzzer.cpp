#include <cstdint>

#include "fuzz/FuzzedLayer.h"
#include "sample/tile/XgmEncoder.h"

namespace {

constexpr std::uint16_t kLabelChunk = 2050;

}  // namespace

/// Reads the input as the one label chunk of a vector tile in view, as the layer's reader does,
/// and places and draws the labels that come of it in place of the tile's own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new zarvo::fuzz::FuzzedLayer(*new zarvo::test::FuzzedMap, "base");
    const auto tile = zarvo::sample::XgmEncoder(zarvo::sample::XgmKind::Vector)
                          .addChunk(kLabelChunk, {data, data + size})
                          .finish();
    fuzzed.run(tile);
    return 0;
}
