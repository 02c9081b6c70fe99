/*
 * Tests the shared base classes for tile systems, tile nodes and terrains without a real map. A
 * small tile system stands in for a full one: nodes are reported to it, and its update announces
 * them as events and hands them to a traverser. Tile nodes are checked for overlap by their
 * bounds, and the terrain for an option that it derives itself.
 */
#include <gmock/gmock.h>

#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/terrain/DefaultTerrain.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/terrain/TileSystemBase.h"
#include "zarvo/scene/traverser/TileTraverser.h"

namespace zarvo::scene::terrain {
namespace {

using testing::ElementsAre;

std::shared_ptr<ITileNode> tileAt(double x, double y, double side) {
    auto node = factory::ShapeFactory::CreatePartitionNode(physics::BoundType::AxisAlignedBox);
    // Each node gets level 3, row 5 and column 7 whatever its place, so the family checks rest on
    // the bounds alone.
    node->initialize({x, y, 0}, {side, side, 1}, 3, 5, 7, 0);
    return node;
}

/// Announces whatever the test has reported to it.
class Announcer final : public TileSystemBase {
public:
    Announcer() : TileSystemBase(nullptr) {}
    void initialize() override {}
    void update(const std::shared_ptr<traverser::ITileTraverser>& traverser) override {
        _announceChanges(*traverser);
    }
    void traverse(const std::shared_ptr<traverser::ITileTraverser>&) override {}
    const TileInfoPerLevel& getTileInfoPerLevel(int) const override { return _level; }

private:
    TileInfoPerLevel _level;
};

TEST(TileSystemBase, AnnouncesOnlyWhatChangedAndOnlyOnce) {
    using enum TileSystemEvent;
    Announcer tiles;
    std::vector<TileSystemEvent> heard;
    for (const auto type : {Created, Removed, CameraIn, CameraOut, Changed, Updated}) {
        // The type is captured by value, because the loop variable is gone by the time the
        // listener runs.
        tiles.addEventListener(type,
                               base::event::makeListener([&, type] { heard.push_back(type); }));
    }
    const auto traverser = std::make_shared<traverser::TileTraverser>();
    const auto update = [&] {
        tiles.update(traverser);
        // Returns what was heard and leaves the list empty, so each update is judged on its own.
        return std::exchange(heard, {});
    };
    const auto node = tileAt(0, 0, 2);

    tiles.addCameraOutNode(node);
    tiles.addCameraInNode(node);
    tiles.addRemovedNode(node);
    tiles.addCreatedNode(node);
    // Reported in the opposite order, the changes are still announced in a fixed one, with Changed
    // first and Updated last.
    EXPECT_THAT(update(), ElementsAre(Changed, Created, Removed, CameraIn, CameraOut, Updated));
    EXPECT_THAT(update(), ElementsAre(Updated));

    tiles.addCameraOutNode(node);
    EXPECT_THAT(update(), ElementsAre(Changed, CameraOut, Updated));
    // The node from the first update is still there: later updates that create nothing do not
    // empty this list.
    EXPECT_THAT(traverser->getCreatedNodes(), ElementsAre(node));
}

TEST(TileNodeBase, IsFamilyOfTheTilesItOverlapsButNotOfThoseItTouches) {
    // Centred on (1, 11) with side 2, the tile covers x from 0 to 2 and y from 10 to 12.
    const auto tile = tileAt(1, 11, 2);
    EXPECT_TRUE(tile->isInNode({0.5, 11.5, 0}));
    EXPECT_FALSE(tile->isInNode({2.5, 11.5, 0}));

    EXPECT_TRUE(tile->isFamily(tile->getTileBound()));
    // Covers 0 to 4 and 10 to 14, and so contains the whole tile, as a parent would.
    EXPECT_TRUE(tile->isFamily(tileAt(2, 12, 4)->getTileBound()));
    // Neighbours on all four sides, which share an edge with the tile but no area.
    for (const auto& [x, y] : {std::pair(3, 11), {-1, 11}, {1, 13}, {1, 9}}) {
        EXPECT_FALSE(tile->isFamily(tileAt(x, y, 2)->getTileBound())) << x << ", " << y;
    }
}

TEST(TileNodeBase, KeepsItsPlaceUnderAnotherKey) {
    const auto tile = tileAt(0, 0, 2);
    tile->setKey({1, 1, 1});
    EXPECT_EQ(tile->getKey(), (TileKey{1, 1, 1}));
    // The text still comes from the values given to initialize(), not from the new key.
    EXPECT_EQ(tile->toString(), "l3r5c7");
}

TEST(TerrainBase, DerivesTheResolutionRatio) {
    DefaultTerrain terrain;
    terrain.setOption({.unvisibleTileResolution = 512, .visibleTileResolution = 1024});
    // The visible resolution divided by the other: 1024 / 512.
    EXPECT_EQ(terrain.getOption().resolutionRatio, 2.0);
}

}  // namespace
}  // namespace zarvo::scene::terrain
