/*
 * Checks how the tree of terrain tiles follows the camera, and how keys, levels and tile addresses
 * are worked out. Several tests fly the view to a place and level, then read the nodes back
 * through tiles() and the terrain through ground(). A key holds level, row and column, in that
 * order. Two schemes are covered, a quadtree whose rows count from the top and a grid whose rows
 * count upwards; what must hold for both runs in a loop over the two options.
 */
#include <limits>

#include "tests/scene/TileSceneTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/TileLimits.h"
#include "zarvo/scene/terrain/TileTreeSystem.h"

namespace zarvo::scene::terrain {
namespace {

using testing::ElementsAre;

class TileTree : public TileSceneTest {
protected:
    std::size_t nodeCount() { return dynamic_cast<TileTreeSystem&>(tiles()).getNodeCount(); }

    // Keeps the order of the quadrants, 0 to 3, which the tests compare. The key must name a node
    // that already has its four children.
    std::vector<TileKey> childrenOf(const TileKey& key) {
        std::vector<TileKey> children;
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            children.push_back(tiles().findNode(key)->getChildren(quadrant)->getKey());
        }
        return children;
    }
};

TEST_F(TileTree, NodesLieWhereTheirKeysSayInBothSchemes) {
    for (const auto& option : {test::quadtreeOption(), test::gridOption()}) {
        useTerrain(option);
        fly({-3000, 500}, 14, 60);
        const auto leaves = ground().getTraverser()->getLeafNodes();
        ASSERT_GT(leaves.size(), 30u);
        for (const auto& leaf : leaves) {
            const TileKey key = leaf->getKey();
            const Vector3d center = leaf->getPosition();
            EXPECT_EQ(tiles().getTileCenter(key), center);
            EXPECT_EQ(tileAt(center.xy(), key.level), key);
            // No node lies two levels below a leaf, so the search has to climb back to the leaf
            // itself.
            EXPECT_EQ(tiles().findNodeOrParent(tileAt(center.xy(), key.level + 2)), leaf);
            EXPECT_EQ(tiles().getNodeBound(key).max, leaf->getBound()->getMax());
            // The centre of a tile is the corner where its four children meet. A point on that
            // border belongs to the child on the right, whose bound therefore starts at center.x.
            EXPECT_EQ(tiles().getNodeBound(tileAt(center.xy(), key.level + 1)).min.x, center.x);
            if (const auto parent = leaf->getParent()) {
                EXPECT_EQ(parent->findChild(center), leaf);
            }
        }
    }
}

TEST_F(TileTree, ReleasedSystemsLetGoOfTheirTerrainAndChangesInBothSchemes) {
    for (const auto& option : {test::quadtreeOption(), test::gridOption()}) {
        useTerrain(option);
        auto& system = tiles();
        const auto node = *ground().getTraverser()->getLeafNodes().begin();
        system.addCreatedNode(node);
        system.addRemovedNode(node);
        system.addCameraInNode(node);
        system.addCameraOutNode(node);
        system.release();

        EXPECT_EQ(system.getTerrain(), nullptr);
        EXPECT_TRUE(system.getCreatedNode().empty());
        EXPECT_TRUE(system.getRemovedNode().empty());
        EXPECT_TRUE(system.getCameraInNode().empty());
        EXPECT_TRUE(system.getCameraOutNode().empty());
        // Levels computed again leave the terrain's area as it is.
        const auto area = ground().getArea();
        const Vector3d top = area->getMax();
        // The odd height is a marker: if either calculation below wrote to the area, it would be
        // gone.
        area->setMax({top.xy(), 12345.0});
        system.calculateHeightPerLevel();
        system.calculateViewSizePerLevel();
        EXPECT_EQ(area->getMax().z, 12345.0);
        area->setMax(top);
    }
}

TEST_F(TileTree, QuadtreeCountsRowsFromTheTop) {
    // The quadrants run top right, bottom right, top left, bottom left. With rows counted from the
    // top, the first is row 0, column 1; in the grid, the same corner has the higher row.
    EXPECT_THAT(childrenOf({0, 0, 0}), ElementsAre(TileKey{1, 0, 1}, TileKey{1, 1, 1},
                                                   TileKey{1, 0, 0}, TileKey{1, 1, 0}));
    EXPECT_EQ(tiles().toString({3, 5, 7}), "3, 7, 5");
}

TEST_F(TileTree, GridCoversItsAreaWithAMarginAndCountsRowsUpwards) {
    test::installTerrain(view(), {.minLevel = 2, .maxLevel = 5, .baseLevel = 10, .rootSize = 1024},
                         100);
    // The area touches rows and columns -1 and 0.
    EXPECT_EQ(nodeCount(), 25u);
    // A tile at level 2 is 1024 / 4 = 256 wide, so column -3 has its centre at (-3 + 0.5) * 256 =
    // -640.
    EXPECT_EQ(tiles().findNode({2, -3, -3})->getPosition(), Vector3d(-640, -640, 0));
    EXPECT_TRUE(tiles().findNode({2, 1, 1}));
    // A parent's row is half the child's, rounded down: -3 becomes -2, and -1 stays -1. Rounding
    // towards zero would end in another tile.
    EXPECT_EQ(tiles().findNodeOrParent({3, -3, -1})->getKey(), (TileKey{2, -2, -1}));
    // The level is written as its distance from baseLevel, 10 - 3 = 7. At level -15 that part
    // stays empty.
    EXPECT_EQ(tiles().toString({3, 5, 7}), "L7/, R5, C7");
    EXPECT_EQ(tiles().toString({-15, 0, 0}), ", R0, C0");

    fly({128, 128}, 4);
    EXPECT_THAT(childrenOf({2, 0, 0}), ElementsAre(TileKey{3, 1, 1}, TileKey{3, 0, 1},
                                                   TileKey{3, 1, 0}, TileKey{3, 0, 0}));
}

TEST_F(TileTree, LevelsHalveTheHeightAndAreClamped) {
    const double tan = scene().getCamera()->getLense()->getTanWeight();
    const auto level = tiles().getTileInfoPerLevel(12);
    EXPECT_DOUBLE_EQ(level.height, 256 / tan);
    EXPECT_EQ(level.resolution, 1);
    EXPECT_EQ(level.tileSize, 256);
    EXPECT_EQ(level.tileCount, 4096);

    // A level's height is its upper end and still belongs to it: a little higher is level 11, half
    // as high is level 13.
    EXPECT_EQ(tiles().getLevelAtHeight(level.height), 12);
    EXPECT_EQ(tiles().getLevelAtHeight(level.height * 1.01), 11);
    EXPECT_EQ(tiles().getLevelAtHeight(level.height / 2), 13);
    EXPECT_EQ(tiles().getLevelAtHeight(1e12), 0);
    EXPECT_EQ(tiles().getLevelAtHeight(-1), 20);
    // Level 99 is answered as level 22, while levels taken from a height end at 0 and 20.
    EXPECT_EQ(tiles().getTileInfoPerLevel(99).tileCount, 1 << 22);
    EXPECT_EQ(tiles().getRow(-4, 0), 0);
}

TEST_F(TileTree, TiltedViewIsCoarserTowardsTheHorizon) {
    fly(kHome, 14, 60);
    // Goes from a point on the screen to the ground, then from the level 20 tile there up to the
    // nearest node that exists.
    const auto leafUnder = [&](double y) {
        return tiles().findNodeOrParent(tileAt(view().getViewPosition({256, y}).xy(), 20));
    };
    EXPECT_EQ(leafUnder(380)->getLevel(), 14);
    EXPECT_LT(leafUnder(20)->getLevel(), 14);
    EXPECT_TRUE(leafUnder(20)->isInFrustum());
    // Past 45 degrees the detail is centred a little nearer to the viewer.
    EXPECT_LT(ground().getReferencePosition().y, kHome.y - 1);
}

TEST_F(TileTree, MergedNodesAreAnnouncedDeepestFirstAsNoLeavesAndNotAsLeavingTheView) {
    // Holding the node keeps it alive after the tree has dropped it, so its state can still be
    // read below.
    const auto deepest = tiles().findNode(tileAt(kHome, 12));
    // Declared before the subscription, whose handler writes to them, so that they outlive it.
    ITileSystem::NodeList removed, leaving;
    const auto onChange = tiles().subscribe(TileSystemEvent::Changed, [&] {
        removed = tiles().getRemovedNode();
        leaving = tiles().getCameraOutNode();
    });
    fly(kHome, 10);

    ASSERT_THAT(removed, testing::Contains(deepest));
    EXPECT_LT(std::ranges::find(removed, deepest),
              std::ranges::find(removed, deepest->getParent()));
    EXPECT_FALSE(deepest->isLeaf());
    EXPECT_TRUE(deepest->isInFrustum());
    EXPECT_THAT(leaving, testing::IsEmpty());
    EXPECT_FALSE(tiles().findNode(deepest->getKey()));
}

TEST_F(TileTree, HeightClimbsToLevelEightAndPassesToNewChildren) {
    const auto top = [&](int level) {
        return tiles().findNode(tileAt(kHome, level))->getBound()->getMax().z;
    };
    tiles().findNode(tileAt(kHome, 12))->updateHeight(30);
    fly(kHome, 13);
    // The height set at level 12 reaches its ancestors up to level 8, and level 7 keeps its 0.5.
    // The node at level 13 comes with the flight, after the height was set, and takes it from its
    // parent.
    EXPECT_THAT((std::array{top(7), top(8), top(12), top(13)}), ElementsAre(0.5, 30, 30, 30));
}

TEST_F(TileTree, LongFlightEndsWithTheNodesOfItsLastView) {
    fly(kHome, 15, 60);
    const std::size_t needed = nodeCount();
    // A weak pointer, as a shared one would itself keep the node alive and the check for its
    // expiry would fail.
    const std::weak_ptr passed = tiles().findNode(tileAt(kHome, 15));

    std::size_t created = 0;
    const auto counting = tiles().subscribe(TileSystemEvent::Created,
                                            [&] { created += tiles().getCreatedNode().size(); });
    // The subscription counts, so the loop runs until the flights have made enough nodes.
    Vector2d target = kHome;
    while (created < 10'000) {
        fly(target, 15, 60);
        target.x += 40;
    }
    EXPECT_TRUE(passed.expired());
    fly(kHome, 15, 60);
    EXPECT_EQ(nodeCount(), needed);
}

TEST_F(TileTree, NoOptionMakesTheTreeGrowWithoutEnd) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    // Pairs a change that spoils the options with the most nodes the tree may then have. The span
    // from -kHuge to kHuge does not fit in an int, and at 1e300 adding the size of a tile changes
    // nothing.
    const std::pair<void (*)(TerrainOption&), std::size_t> cases[] = {
        {[](auto& option) { option.unvisibleTileResolution = 0; }, 1000},
        {[](auto& option) { option.visibleTileResolution = -5; }, 1000},
        {[](auto& option) { option.rootSize = 0; }, 1000},
        {[](auto& option) { option.maxLevel = kHuge, option.minLevel = -kHuge; }, 1000},
        {[](auto& option) { option.maxLevel = -7, option.minLevel = 30; }, 1000},
        {[](auto& option) { option.origin.x = 1e300; }, 1000},
        {[](auto& option) { option.unvisibleTileResolution = 1e-3; }, kMaxTileNodes + 4},
    };
    test::LogCapture quiet;
    for (const auto& [spoil, limit] : cases) {
        for (auto option : {test::quadtreeOption(), test::gridOption()}) {
            spoil(option);
            test::installTerrain(view(), option);
            render();
            EXPECT_LE(nodeCount(), limit);
        }
    }
}

TEST_F(TileTree, AddressesSpreadColumnsOverTheHosts) {
    const auto address = [&](std::vector<std::string> templates, const TileKey& key) {
        const auto data = std::make_shared<TileUriFuncData>(
            TileUriFuncData{.uris = std::move(templates), .query = "?q"});
        return (*tiles().getTileUriFunc(data))(key, "_now").getText();
    };
    EXPECT_EQ(address({"a/[z]/[y]/[x]"}, {3, 4, 5}), "a/3/4/5?q_now");
    // The column picks the template: 5 modulo 2 is 1, the second. Only the first [x] is filled in.
    EXPECT_EQ(address({"a/[x]", "b/[x]/[z]/[x]"}, {3, 4, 5}), "b/5/3/[x]?q_now");
    // A negative column still has to pick a template in range: -1 gives index 1.
    EXPECT_EQ(address({"a", "b[x]", "c", "d"}, {3, 4, -1}), "b-1?q_now");
    EXPECT_THAT(address({}, {3, 4, 5}), testing::EndsWith(".invalid/0/0/0.jpg"));

    const auto data = std::make_shared<TileUriFuncData>(TileUriFuncData{{"a", "b"}});
    const auto function = tiles().getTileUriFunc(data);
    // The function shares the data, so a change made after its creation shows in the next address,
    // as does the new number of templates.
    data->uris = {"c"};
    EXPECT_EQ((*function)({0, 0, 1}, "").getText(), "c");
}

}  // namespace
}  // namespace zarvo::scene::terrain
