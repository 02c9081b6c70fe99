#include "fuzz/FuzzedMap.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"

/// Loads the input as every label tile in view, and places and draws what comes of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new zarvo::test::FuzzedMap;
    fuzzed.serve("/tiles/places/", data, size);

    const auto& scene = *fuzzed.map.view().getSceneManager();
    scene.getContentManager()->clearMemoryCache();
    scene.getContentManager()->clearDiskCache();
    scene.getLayer("landcover_label")->reset();
    fuzzed.map.finishLoading();
    return 0;
}
