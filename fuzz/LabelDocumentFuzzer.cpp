#include <memory>
#include <thread>

#include "fuzz/FuzzedMap.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/content/reader/JsonTypeReaderToLabelsShape.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace {

using namespace zarvo;

/// The sample map, and one tile of its place labels that each input stands in for.
struct FuzzedLabels {
    FuzzedLabels() {
        const auto& tiles = layer.getContentTiles();
        if (tiles.empty()) std::abort();
        key = tiles.begin()->first;
        option->tileKey = key;
        option->queueName = layer.getContentOption().queueName;
    }

    test::FuzzedMap fuzzed;
    const std::shared_ptr<content::IContentManager> content =
        fuzzed.map.view().getSceneManager()->getContentManager();
    scene::layer::ILayer& layer = *fuzzed.map.view().getSceneManager()->getLayer("landcover_label");
    const std::shared_ptr<content::reader::ITypeReader> reader =
        content->getTypeReader(content::reader::JsonTypeReaderToLabelsShape::kContentType);
    const std::shared_ptr<content::LoadingOption> option =
        std::make_shared<content::LoadingOption>(content::LoadingOption{
            .uri = fuzzed.server.server().url("/tiles/places/fuzzed"),
            .contentType = content::reader::JsonTypeReaderToLabelsShape::kContentType});
    scene::TileKey key{};
};

}  // namespace

/// Reads the input as the label document of a tile in view, as its layer's reader does, and
/// places and draws the labels that come of it in place of the tile's own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new FuzzedLabels;

    std::shared_ptr<base::object::IObject> result;
    bool done = false;
    fuzzed.reader->setOption(fuzzed.option);
    fuzzed.reader->read(base::container::ByteArray::CopyOf({data, size}),
                        std::make_shared<base::command::Command>(), [&](const auto& read) {
                            result = read;
                            done = true;
                        });
    // The parsing runs on a reader worker, whose completion comes back through the manager.
    while (!done) {
        fuzzed.content->excute();
        if (!done) std::this_thread::yield();
    }

    const auto shape = std::dynamic_pointer_cast<scene::node::shape::IShape>(result);
    if (!shape) std::abort();
    fuzzed.layer.addShape(fuzzed.key, shape);
    fuzzed.fuzzed.map.frame();
    fuzzed.fuzzed.log.clear();
    return 0;
}
