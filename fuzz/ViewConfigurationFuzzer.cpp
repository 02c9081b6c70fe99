#include <cstdlib>

#include "fuzz/FuzzedView.h"
#include "zarvo/app/config/builder/ViewResult.h"
#include "zarvo/app/config/builder/ViewResultMakers.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/terrain/ITerrain.h"

/// Reads the input as a map view's configuration, as the view's manager does, and brings up the
/// terrain and the technique that it names. It reaches no server: the layers' addresses stay
/// unused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zarvo;
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new fuzz::FuzzedView;
    static const auto reader = content::factory::MapReaderFactory::CreateJsonTypeReaderToViewResult(
        fuzzed.view, "view", app::config::builder::GetMapViewResultMakers());

    int calls = 0;
    reader->read(base::container::ByteArray::CopyOf({data, size}), nullptr, [&](const auto& read) {
        ++calls;
        const auto result = app::config::builder::ViewResult::ToViewResult(read);
        if (!result) {
            if (read != reader->getNullData()) std::abort();
            return;
        }
        if (result->terrain) {
            result->terrain->initialize();
            result->terrain->release();
        }
        if (result->technique) result->technique->release();
    });
    if (calls != 1) std::abort();
    fuzzed.log.clear();
    return 0;
}
