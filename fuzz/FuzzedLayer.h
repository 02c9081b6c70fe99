#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "fuzz/FuzzedMap.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/factory/ContentManagerFactory.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::fuzz {

/// The sample map and one tile in view of one of its layers, whose content each input stands in
/// for: read by the layer's own reader, as a download would be, and placed in the tile's stead.
/// Neither the server nor the caches take part, and the reading runs on the calling thread, so
/// that an input costs only what it reads and draws.
class FuzzedLayer {
public:
    FuzzedLayer(test::FuzzedMap& map, const std::string& layerName)
        : _fuzzed(map), _layer(*_fuzzed.map.view().getSceneManager()->getLayer(layerName)) {
        const auto& tiles = _layer.getContentTiles();
        if (tiles.empty()) std::abort();
        _key = tiles.begin()->first;
        _tileShape = tiles.begin()->second;
        const auto& content = _layer.getContentOption();
        _reader = _content->getTypeReader(content.contentType);
        if (!_reader) std::abort();
        // The reader does its processing on this thread, as the input's own work, rather than
        // on a worker that this thread would wait for.
        _inline->initialize();
        _inline->addTypeReader(_reader);
        _option->uri = _fuzzed.server.server().url("/fuzzed/" + layerName);
        _option->contentType = content.contentType;
        _option->queueName = content.queueName;
        _option->tileKey = _key;
    }

    /// Reads the input, places what it gave and draws a frame of the map, then puts the tile's own
    /// shape back.
    void run(std::span<const std::uint8_t> input) {
        place(read(input));
        _fuzzed.map.frame();
        restore();
        _fuzzed.map.frame();
        _fuzzed.log.clear();
    }

    /// The shape that the layer's reader makes of the input, as it would of a download.
    std::shared_ptr<scene::node::shape::IShape> read(std::span<const std::uint8_t> input) {
        std::shared_ptr<base::object::IObject> result;
        bool done = false;
        _reader->setOption(_option);
        _reader->read(base::container::ByteArray::CopyOf(input),
                      std::make_shared<base::command::Command>(), [&](const auto& read) {
                          result = read;
                          done = true;
                      });
        // A reader that hands its work to jobs finishes in the manager's next frames.
        while (!done) {
            _inline->excute();
        }

        auto shape = std::dynamic_pointer_cast<scene::node::shape::IShape>(result);
        if (!shape) std::abort();
        return shape;
    }

    /// In the tile's stead, until `restore`.
    void place(const std::shared_ptr<scene::node::shape::IShape>& shape) {
        _layer.addShape(_key, shape);
    }

    /// What the input made is gone again by the end, as the leak check expects.
    void restore() { _layer.addShape(_key, _tileShape); }

    test::FuzzedMap& map() { return _fuzzed; }
    [[nodiscard]] scene::layer::ILayer& layer() const { return _layer; }
    [[nodiscard]] const scene::TileKey& key() const { return _key; }

private:
    test::FuzzedMap& _fuzzed;
    std::shared_ptr<content::IContentManager> _content = _fuzzed.map.view().getContentManager();
    const std::shared_ptr<content::IContentManager> _inline =
        content::factory::CreateAsyncContentManager({.readerWorkerCount = 0});
    scene::layer::ILayer& _layer;
    std::shared_ptr<content::reader::ITypeReader> _reader;
    std::shared_ptr<content::LoadingOption> _option = std::make_shared<content::LoadingOption>();
    scene::TileKey _key{};
    std::shared_ptr<scene::node::shape::IShape> _tileShape;
};

}  // namespace zarvo::fuzz
