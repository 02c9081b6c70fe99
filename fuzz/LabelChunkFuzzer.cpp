#include "fuzz/FuzzedMap.h"
#include "sample/tile/XgmEncoder.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"

namespace {

constexpr std::uint16_t kLabelChunk = 2050;

}  // namespace

/// Serves the input as the one label chunk of every vector tile in view, and places and draws the
/// labels that come of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new zarvo::test::FuzzedMap;
    const auto tile = zarvo::sample::XgmEncoder(zarvo::sample::XgmKind::Vector)
                          .addChunk(kLabelChunk, {data, data + size})
                          .finish();
    fuzzed.serve("/tiles/base/", tile.data(), tile.size());

    const auto& scene = *fuzzed.map.view().getSceneManager();
    scene.getContentManager()->clearMemoryCache();
    scene.getContentManager()->clearDiskCache();
    scene.getLayer("base")->reset();
    fuzzed.map.finishLoading();
    (void)fuzzed.map.draw();
    return 0;
}
