#include "fuzz/FuzzedMap.h"
#include "zarvo/app/api/MapViewInfoManager.h"

/// Applies the input as the view's configuration, and draws a frame of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new zarvo::test::FuzzedMap;
    static int count = 0;
    fuzzed.serve("/v1/view/XFWv2/zarvomap/input", data, size);

    // A view does not load the configuration that it already has.
    fuzzed.map.manager<zarvo::app::api::MapViewInfoManager>().changeViewInfo(
        {.viewInfoName = "input" + std::to_string(++count)});
    (void)fuzzed.map.draw();
    return 0;
}
