/*
 * Drives a panorama terrain without layers through its tile system and checks how the tile tree is
 * split, merged and replaced. The fixture sets up the camera and counts the created and removed
 * events; show() switches to a panorama and update() sets the field of view and runs one terrain
 * update, so the level of the tree follows from the angle passed. Further tests cover the grid
 * arithmetic, the terrain's current and previous panorama, ray hits on the ground, and the
 * sphere's buffers, boxes and north angles.
 */
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/scene/factory/PanoramaFactories.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileNode.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"

namespace zarvo::test {
namespace {

using scene::TileKey;
using scene::terrain::ITileNode;
using scene::terrain::PanoramaSphereTerrain;
using scene::terrain::TileSystemEvent;
using std::numbers::pi;

constexpr double kDegree = pi / 180;

/// A panorama terrain of its own, with no layer, around a camera that looks level to the north.
class SphereTileSystem : public EngineTest {
protected:
    SphereTileSystem() : EngineTest(128, 96) {
        _terrain = scene::factory::PanoramaTerrainFactory::CreatePanoramaSphereTerrain(view());
        _terrain->initialize();
        view().getSceneManager()->setTerrain(_terrain);
        auto& camera = *view().getSceneManager()->getCamera();
        camera.getLense()->setNear(1);
        camera.getLense()->setFar(100);
        camera.setPosition({});
        // The middle angle of pi / 2 makes the view level and the last angle of 0 points it north.
        camera.setOrientation(
            app::api::controller::CommonSphereNodeControlFunc::GetQuaternion({0, pi / 2, 0}));
        camera.updateTransform();
        for (const auto type : {TileSystemEvent::Created, TileSystemEvent::Removed}) {
            // A type not heard before starts at 0, because the map inserts a zero count at its
            // first use.
            _heard.push_back(tiles().subscribe(type, [this, type] { ++_count[type]; }));
        }
    }

    scene::terrain::PanoramaSphereTileSystem& tiles() { return *_terrain->getSphereTileSystem(); }

    // Updates at the default 70 degrees, so a new panorama starts with its level 1 roots and
    // nothing finer, whatever angle the last test step used.
    void show(const std::string& id) {
        auto info = std::make_shared<scene::panorama::PanoramaInfo>();
        info->setPanoId(id);
        _terrain->requestPanoramaUpdate(info);
        update();
    }
    void update(double fovDegrees = 70) {
        // The lens takes radians: 70 degrees become about 1.22.
        view().getSceneManager()->getCamera()->getLense()->setFov(fovDegrees * kDegree);
        _terrain->needUpdate();
        _terrain->update();
    }
    // Hands out the count and sets it back to 0, so a check covers just the time since the
    // previous call for that type.
    [[nodiscard]] int heard(TileSystemEvent type) { return std::exchange(_count[type], 0); }
    [[nodiscard]] int liveAt(int level) {
        int count = 0;
        for (const auto& node : tiles().getLiveNodes())
            count += node->getLevel() == level;
        return count;
    }

    std::shared_ptr<PanoramaSphereTerrain> _terrain;
    std::vector<base::event::Subscription> _heard;
    std::map<TileSystemEvent, int> _count;
};

TEST_F(SphereTileSystem, NarrowerViewsSplitTheTilesInViewDownToTheFinestLevelAndBack) {
    show("1");
    EXPECT_EQ(heard(TileSystemEvent::Created), 1);
    EXPECT_EQ(tiles().getCreatedNode().size(), 0U);
    // Level 1 is a grid of 4 rows and 8 columns, and its 32 tiles are the roots of the tree.
    EXPECT_EQ(liveAt(1), 32);
    EXPECT_EQ(liveAt(2), 0);

    update(40);
    EXPECT_EQ(tiles().getCurrentLevel(), 2);
    const int fine = liveAt(2);
    EXPECT_GT(fine, 0);
    // A complete level 2 would have 8 rows of 16 columns, so 128 tiles. Fewer means that tiles out
    // of view were not split.
    EXPECT_LT(fine, 128);
    // The event comes once for the update, however many tiles it created.
    EXPECT_EQ(heard(TileSystemEvent::Created), 1);

    // Narrower than the finest level's field of view, the tree stays at that level.
    update(20);
    EXPECT_EQ(tiles().getCurrentLevel(), 2);
    EXPECT_EQ(liveAt(3), 0);
    EXPECT_EQ(tiles().findNode({3, 0, 0}), nullptr);
    // The addresses are compared: a level past the finest gets the very object of level 2, not an
    // equal copy.
    EXPECT_EQ(&tiles().getTileInfoPerLevel(3), &tiles().getTileInfoPerLevel(2));

    update(70);
    EXPECT_EQ(heard(TileSystemEvent::Removed), 1);
    EXPECT_EQ(liveAt(2), 0);
}

TEST_F(SphereTileSystem, SplittingAgainReusesTheNodesOfTheKeys) {
    show("1");
    update(40);
    // Raw pointers serve for comparing addresses, so the test itself does not keep the nodes
    // alive.
    std::map<TileKey, const ITileNode*> first;
    for (const auto& node : tiles().getLiveNodes())
        first[node->getKey()] = node.get();

    update(70);
    update(40);
    const auto again = tiles().getLiveNodes();
    ASSERT_EQ(again.size(), first.size());
    for (const auto& node : again) {
        // A key that was not live the first time yields a null pointer here and so fails too.
        EXPECT_EQ(first[node->getKey()], node.get());
        if (node->getLevel() == 2) {
            // The merge at 70 degrees took the level 2 nodes out of the live tree. Coming back,
            // they need a parent again.
            EXPECT_NE(node->getParent(), nullptr);
        }
    }
}

TEST_F(SphereTileSystem, AnotherPanoramaLetsTheOldTreeGo) {
    show("1");
    update(40);
    // Weak pointers leave the ownership where it is, so expired() further down shows that nothing
    // holds the old nodes any longer.
    std::vector<std::weak_ptr<ITileNode>> old;
    for (const auto& node : tiles().getLiveNodes())
        old.push_back(node);
    // The roots alone are 32, so a larger number proves that split tiles are in the list too.
    ASSERT_GT(old.size(), 32U);
    (void)heard(TileSystemEvent::Created);

    show("2");
    for (const auto& node : old)
        EXPECT_TRUE(node.expired());
    EXPECT_EQ(tiles().getPanoramaId(), "2");
    // The new tree's roots were announced, once.
    EXPECT_EQ(heard(TileSystemEvent::Created), 1);
}

TEST_F(SphereTileSystem, SecondPanoramaBeforeAnUpdateAnnouncesOnlyItsOwnRoots) {
    show("1");
    auto info = std::make_shared<scene::panorama::PanoramaInfo>();
    info->setPanoId("2");
    // Calls the tile system directly and without an update, so the roots of "2" are still waiting
    // to be announced when "3" replaces them. The list must then hold 32 nodes, not 64.
    tiles().reset(info);
    info = std::make_shared<scene::panorama::PanoramaInfo>();
    info->setPanoId("3");
    tiles().reset(info);
    ASSERT_EQ(tiles().getCreatedNode().size(), 32U);
    for (const auto& node : tiles().getCreatedNode()) {
        // Both trees use the same keys for their roots, so comparing the node itself is what tells
        // a root of "3" from a leftover of "2".
        EXPECT_EQ(tiles().findNode(node->getKey()), node);
    }
}

TEST_F(SphereTileSystem, AnglesMapIntoTheGridAndKeysToTheirNearestAncestor) {
    show("1");
    // A level 1 row is pi / 4 high, counted from -pi / 2. The zenith would give (pi / 2 + pi / 2)
    // / (pi / 4) = 4, one past the end, and is held at row 3.
    EXPECT_EQ(tiles().getRow(1, pi / 2), 3);
    EXPECT_EQ(tiles().getRow(1, -pi / 2), 0);
    EXPECT_EQ(tiles().getRow(2, 0.01), 4);
    // Columns are held at the ends as well and do not wrap: a full turn gives 7 instead of 8, and
    // -0.1 gives 0 instead of 7.
    EXPECT_EQ(tiles().getColumn(1, 2 * pi), 7);
    EXPECT_EQ(tiles().getColumn(1, -0.1), 0);
    EXPECT_EQ(tiles().getColumn(2, pi + 0.01), 8);
    // Level 2 does not exist at 70 degrees, so the search climbs one level and halves row and
    // column: 5 becomes 2 and 9 becomes 4.
    EXPECT_EQ(tiles().findNodeOrParent({2, 5, 9})->getKey(), (TileKey{1, 2, 4}));
    EXPECT_EQ(tiles().toString({2, 5, 9}), "2, 5, 9");

    // Only for the panorama whose tree it is.
    tiles().removeRegisteredNode({1, 2, 4}, "2");
    EXPECT_NE(tiles().findNode({1, 2, 4}), nullptr);
    tiles().removeRegisteredNode({1, 2, 4}, "1");
    EXPECT_EQ(tiles().findNode({1, 2, 4}), nullptr);
}

}  // namespace
}  // namespace zarvo::test

namespace zarvo::test {
namespace {

TEST_F(SphereTileSystem, TerrainKeepsThePreviousPanoramaAndAnnouncesEachSwitchBeforeTheNewTree) {
    EXPECT_EQ(_terrain->getPanoramaId(), INVALID_PANOID);
    EXPECT_EQ(_terrain->getPrevPanoramaId(), INVALID_PANOID);
    std::vector<std::string> heardIds;
    const auto listener = _terrain->subscribe(
        scene::terrain::PanoramaTerrainEvent::PanoramaChanged, [&](const base::event::Event&) {
            heardIds.push_back(_terrain->getPrevPanoramaId() + ">" + _terrain->getPanoramaId() +
                               " tree " + tiles().getPanoramaId());
        });
    show("1");
    show("2");
    (void)heard(TileSystemEvent::Created);
    (void)heard(TileSystemEvent::Removed);
    // The same panorama again is a switch too, but its tree stands.
    show("2");
    EXPECT_EQ(heard(TileSystemEvent::Created), 0);
    EXPECT_EQ(heard(TileSystemEvent::Removed), 0);
    // An entry reads previous id, current id and the id of the tree at that moment. In "1>2 tree
    // 1" the terrain has already switched while the tree is still the old one, so listeners hear
    // the change before the rebuild. The first entry shows the invalid id as 0.
    const std::vector<std::string> expected{"0>1 tree 0", "1>2 tree 1", "2>2 tree 2"};
    EXPECT_EQ(heardIds, expected);
    EXPECT_EQ(_terrain->getCurrentPanoramaInfo()->getPanoId(), "2");
    EXPECT_EQ(_terrain->getPrevPanoramaInfo()->getPanoId(), "2");
}

TEST_F(SphereTileSystem, TerrainMeetsRaysOnTheGroundPlaneAheadAndBehind) {
    struct Case {
        Vector3d direction;
        Vector3d expected;
    };
    // The rays start at height 10. The first falls 1 for 1 along x and lands at x = 10. The second
    // rises 1 for 2 along y, so it meets the plane 10 below its start only when followed
    // backwards, at y = -20.
    const Case cases[] = {
        {{1, 0, -1}, {10, 0, 0}},
        {{0, 2, 1}, {0, -20, 0}},  // Behind the origin.
        {{1, 1, 0}, {0, 0, 10}},   // Along the plane: the origin.
    };
    for (const auto& [direction, expected] : cases) {
        const Vector3d point =
            _terrain->getTerrainCoordinate(Rayd({0, 0, 10}, direction.normalizedCopy()));
        EXPECT_NEAR((point - expected).length(), 0, 1e-9) << direction.x << direction.y;
    }
    EXPECT_EQ(_terrain->getHeightAt(3, 4), 0);
    EXPECT_FALSE(_terrain->hasHeight());
}

}  // namespace
}  // namespace zarvo::test

namespace zarvo::test {
namespace {

TEST_F(SphereTileSystem, SphereTilesCountTheirRowsUpFromTheNadirAndColumnsClockwiseFromNorth) {
    const auto& sphere = *_terrain->getPanoramaSphere();
    EXPECT_EQ(sphere.getSphereTileVertexCount(1), 8320U);
    EXPECT_EQ(sphere.getSphereTileVertexCount(2), 2112U);
    EXPECT_EQ(sphere.getSphereTileIndexCount(1), 24576U);
    EXPECT_EQ(sphere.getSphereTileIndexCount(2), 6144U);
    // The coarse sphere serves the preview and every level without tiles of its own.
    for (const int level : {0, 3, -1}) {
        EXPECT_EQ(sphere.getVertexBuffer({level, 0, 0})->getCount(), 4160U) << level;
        EXPECT_EQ(sphere.getIndexBuffer({level, 0, 0})->getCount(), 12288U) << level;
    }

    // Boxes in scene units: the vertices at radius 1, scaled by 16, with a margin of 2 at most.
    const Box3d& bottom = sphere.getBox({1, 0, 0});
    const Box3d& top = sphere.getBox({1, 3, 0});
    // The bottom row starts at the nadir, where a vertex at radius 1 scales to exactly -16; the
    // margin pushes the box past that. Its upper edge, at 45 degrees below the horizon, lies near
    // -11.3 and stays negative even with the margin.
    EXPECT_LT(bottom.min.z, -16);
    EXPECT_LT(bottom.max.z, 0);
    EXPECT_GT(top.min.z, 0);
    EXPECT_GT(top.max.z, 16);
    // Column 0 of the band at the horizon runs from north (+y) towards east (+x).
    const Box3d& northEast = sphere.getBox({1, 2, 0});
    // The column spans 45 degrees, so x reaches 16 * sin(45°), about 11.3, at the horizon, and y
    // reaches 16 at north.
    EXPECT_GT(northEast.max.x, 10);
    EXPECT_GT(northEast.max.y, 10);
    EXPECT_GT(northEast.min.x, -2);
    EXPECT_GT(northEast.min.y, -2);
    const Box3d& fine = sphere.getBox({2, 7, 15});
    // Row 7 is the highest of 8 and starts at 67.5 degrees, where z is about 14.8. Column 15 is
    // the last of 16 and ends at north from the west, hence the negative x.
    EXPECT_GT(fine.min.z, 10);
    EXPECT_LT(fine.min.x, 0);

    // A tile's bound is a copy that its node may move.
    const auto bound = sphere.getBound({2, 4, 3});
    EXPECT_NE(bound, sphere.getBound({2, 4, 3}));
    EXPECT_EQ(bound->getMin(), sphere.getBox({2, 4, 3}).min);
    EXPECT_EQ(bound->getMax(), sphere.getBox({2, 4, 3}).max);
}

TEST_F(SphereTileSystem, SphereForgetsARemovedNorthAngle) {
    auto& sphere = *_terrain->getPanoramaSphere();
    // A panorama without a stored angle reads as 0, the same value that removal leads back to.
    EXPECT_EQ(sphere.getNorthAngle("7"), 0);
    sphere.setNorthAngle("7", 0.5F);
    // The second value replaces the first.
    sphere.setNorthAngle("7", 1.25F);
    EXPECT_EQ(sphere.getNorthAngle("7"), 1.25F);
    sphere.removeNorthAngle("7");
    EXPECT_EQ(sphere.getNorthAngle("7"), 0);
}

}  // namespace
}  // namespace zarvo::test
