#include "fuzz/FuzzedMap.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/scene/ISceneManager.h"

/// Serves the input as every style document of the view, and draws the map in that style.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new zarvo::test::FuzzedMap;
    static bool night = false;
    fuzzed.serve("/styles/", data, size);

    const auto& scene = *fuzzed.map.view().getSceneManager();
    scene.getContentManager()->clearMemoryCache();
    scene.getContentManager()->clearDiskCache();
    // A view loads its styles again only when it changes to another one.
    night = !night;
    fuzzed.map.manager<zarvo::app::api::MapViewInfoManager>().changeMapStyle(night ? "night"
                                                                                   : "default");
    fuzzed.map.finishLoading();
    (void)fuzzed.map.draw();
    return 0;
}
