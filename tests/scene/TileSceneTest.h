/*
 * Provides the base for tests of tile layers: a small view over a quadtree terrain, and a content
 * manager whose loads stay open until the test delivers them. A test calls show() to put a layer
 * into the scene, whose policy then asks the loader for tiles. Delivering hands over shapes from
 * makeTile(), and drawn() or drawOrder() names the tiles that the layer offered in the last frame,
 * tracing each shape back by its address.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/BoxShape.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NotStubbed.h"
#include "tests/support/TestTerrain.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene {

using Keys = std::set<TileKey>;

inline Keys keysOf(const auto& table) {
    Keys keys;
    for (const auto& [key, value] : table) {
        keys.insert(key);
    }
    return keys;
}

/// A content manager whose loads end when, how and in the order that the test says.
class ManualLoader final : public base::event::EventDispatcherBase<content::IContentManager> {
public:
    using Command = std::shared_ptr<base::command::ICommand>;
    using Object = std::shared_ptr<base::object::IObject>;

    /// Every request so far.
    std::vector<content::LoadingOption> requests;

    // Does not call back from within load(): the callback is stored until deliver(). The caller
    // and the list share the token, so a cancelled load is recognised here without a further call.
    Command load(const content::LoadingOption& option, content::LoadCallback callback) override {
        requests.push_back(option);
        _loads.push_back(
            {option.tileKey, std::make_shared<base::command::Command>(), std::move(callback)});
        return _loads.back().token;
    }

    // Cancelled loads are passed over but stay in the list until the next deliver(). Two loads of
    // one tile count as one, as the result is a set.
    [[nodiscard]] Keys pending() const {
        Keys keys;
        for (const Load& load : _loads) {
            if (!load.token->isCancelled()) keys.insert(load.key);
        }
        return keys;
    }

    // Serves the oldest open load of the tile and fails the test if there is none. With
    // fromNetwork false the callback gets its result without deliver() having run the command.
    void deliver(const TileKey& key, const Object& result, bool fromNetwork = true) {
        // Cancelled loads have to go first, or the search could pick one of them instead of a
        // later, open load of the same tile.
        std::erase_if(_loads, [](const Load& load) { return load.token->isCancelled(); });
        const auto found = std::ranges::find(_loads, key, &Load::key);
        ASSERT_NE(found, _loads.end());
        // Copied and erased before the callback runs, because a callback that calls load() again
        // would change the list under the iterator.
        const Load load = *found;
        _loads.erase(found);
        if (fromNetwork) load.token->excute();
        load.callback(result);
    }

private:
    struct Load {
        TileKey key;
        Command token;
        content::LoadCallback callback;
    };
    using Reader = std::shared_ptr<content::reader::ITypeReader>;

    // In the rest of the interface, what returns nothing does nothing, and what would owe a result
    // ends in notStubbed().
    void initialize() override {}
    void release() override {}
    Object loadSync(const content::LoadingOption&) override { test::notStubbed(); }
    Object loadSyncFromDiskCache(const content::LoadingOption&) override { test::notStubbed(); }
    Command requestProcessing(Task, Task, base::invoke::Priority,
                              const std::shared_ptr<content::reader::ReadContext>&) override {
        test::notStubbed();
    }
    void excute() override {}
    void setExcutionTime(std::uint32_t) override {}
    void reset() override {}
    void clearMemoryCache() override {}
    void clearDiskCache() override {}
    int getDiskCacheCount() const override { test::notStubbed(); }
    void addTypeReader(const Reader&) override {}
    Reader getTypeReader(const content::ContentType&) const override { test::notStubbed(); }
    void removeTypeReader(const content::ContentType&) override {}
    std::shared_ptr<content::IDownloaderManager> getDownloadManager() const override {
        test::notStubbed();
    }

    std::vector<Load> _loads;
};

/// A view of 512 x 384 pixels over a quadtree, looking down on level 12, and the means to put a
/// tile layer into it.
class TileSceneTest : public test::EngineTest {
protected:
    using LayerFactory = factory::LayerFactory;
    using Shape = std::shared_ptr<node::shape::IShape>;

    /// Away from every tile's edge.
    static constexpr Vector2d kHome{1111, 2222};

    TileSceneTest() {
        addView("map", {0, 0, 512, 384});
        useTerrain(test::quadtreeOption());
    }

    ISceneManager& scene() { return *view().getSceneManager(); }
    terrain::ITerrain& ground() { return *scene().getTerrain(); }
    terrain::ITileSystem& tiles() { return *ground().getTileSystem(); }

    // Also flies home, so a test that swaps the terrain starts again from kHome on level 12 with a
    // rendered frame.
    void useTerrain(const terrain::TerrainOption& option) {
        test::installTerrain(view(), option);
        fly(kHome, 12);
    }

    void render() {
        engine()->needDrawing();
        frame();
    }

    void fly(const Vector2d& target, int level, double pitch = 0) {
        test::flyTo(view(), target, level, pitch);
        render();
    }

    TileKey tileAt(const Vector2d& point, int level) {
        return {level, tiles().getRow(level, point.y), tiles().getColumn(level, point.x)};
    }

    /// The tiles of the level between the corners of a view that looks straight down.
    Keys tilesOnScreen(int level) {
        const TileKey a = tileAt(view().getViewPosition({0, 0}).xy(), level);
        const TileKey b = tileAt(view().getViewPosition({512, 384}).xy(), level);
        Keys keys;
        // Rows are put in order first, as they may count against the y axis; columns are taken to
        // grow with x.
        for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row) {
            for (int column = a.column; column <= b.column; ++column) {
                keys.insert({level, row, column});
            }
        }
        return keys;
    }

    /// A flat shape that covers the tile.
    Shape makeTile(const TileKey& key) {
        const double half = tiles().getTileInfoPerLevel(key.level).tileSize / 2;
        const Vector3d center = tiles().getTileCenter(key);
        auto shape = test::makeBoxShape(
            {center - Vector3d(half, half, 0), center + Vector3d(half, half, 0)});
        // The address is only a key and does not keep the shape alive. If a later shape gets the
        // address of a freed one, this assignment overwrites the old tile.
        _keysByShape[shape.get()] = key;
        return shape;
    }

    /// Adds the layer, visible and enabled. Without a content manager it gets `loader`.
    std::shared_ptr<layer::ILayer> show(std::shared_ptr<layer::ILayer> layer,
                                        const std::string& address = "[z]/[y]/[x]") {
        // The address and the loader are set before the layer is enabled, since enabling it can
        // start loads at once. It joins the scene before that too, because it needs the terrain to
        // run its policy.
        layer->setContentUriFunc(tiles().getTileUriFunc(
            std::make_shared<terrain::TileUriFuncData>(terrain::TileUriFuncData{{address}})));
        if (!layer->getContentManager()) layer->setContentManager(loader);
        scene().addLayer(layer, false);
        layer->setVisible(true);
        layer->setEnable(true);
        return layer;
    }

    void deliver(const TileKey& key) { loader->deliver(key, makeTile(key)); }

    void deliverAll() {
        // pending() returns a copy, so deliveries may change the list during the loop. Loads that
        // begin meanwhile are left for another call.
        for (const TileKey& key : loader->pending()) {
            deliver(key);
        }
        render();
        render();
    }

    /// The tiles of `makeTile` that the layer offered in the last frame, in drawing order.
    std::vector<TileKey> drawOrder(const layer::ILayer& layer) const {
        std::vector<TileKey> keys;
        for (const auto& shape : layer.getShapeCollector()->getShapes()) {
            // at() throws for a shape that did not come from makeTile(), so this serves only
            // layers filled with such shapes.
            keys.push_back(_keysByShape.at(shape.get()));
        }
        return keys;
    }

    Keys drawn(const layer::ILayer& layer) const {
        const auto keys = drawOrder(layer);
        return {keys.begin(), keys.end()};
    }

    // Shared by the layers that show() finds without a content manager, so pending() mixes their
    // tiles.
    std::shared_ptr<ManualLoader> loader = std::make_shared<ManualLoader>();

private:
    std::map<const node::shape::IShape*, TileKey> _keysByShape;
};

}  // namespace zarvo::scene
