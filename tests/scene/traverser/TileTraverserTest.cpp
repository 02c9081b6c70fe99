/*
 * Checks what the traversers enter, collect and let go, on nodes made by hand instead of a whole
 * terrain. Nodes are added directly, the results are read back, and reset() then has to drop what
 * the traversal gathered.
 */
#include <gtest/gtest.h>

#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/traverser/TileTraverser.h"

namespace zarvo::scene::traverser {

namespace {

std::shared_ptr<terrain::ITileNode> makeNode(const TileKey& key, const Vector3d& center = {}) {
    auto node = factory::ShapeFactory::CreatePartitionNode(physics::BoundType::AxisAlignedBox);
    node->initialize(center, {10, 10, 1}, key.level, key.row, key.column, 0);
    return node;
}

TEST(TileTraverser, EntersOnlyNodesInTheFrustum) {
    const auto camera = factory::CameraFactory::CreateCamera();
    camera->setPosition({0, 0, 100});
    camera->updateTransform();
    TileTraverser traverser;
    traverser.setCamera(camera);

    // The two boxes are ten units apart, on either side of the point where the view of a camera
    // 100 above the plane ends.
    EXPECT_TRUE(traverser.enterNode(makeNode({}, {70, 0, 0})));
    EXPECT_FALSE(traverser.enterNode(makeNode({}, {80, 0, 0})));
}

TEST(TileTraverser, KeepsTheFirstNodeOfAKeyAndOnlyTheCreatedNodesPastAReset) {
    const auto first = makeNode({3, 5, 7});
    const auto second = makeNode({3, 5, 7});
    TileTraverser traverser;
    traverser.addNode(first);
    traverser.addNode(second);
    traverser.addLeafNode(second);
    traverser.setCreatedNodes({second});

    // Both nodes carry the same key, so second counts as visible although the table keeps first.
    EXPECT_TRUE(traverser.isVisibleNode(second));
    EXPECT_EQ(traverser.getVisibleNodeKeyTable().at({3, 5, 7}), first);

    traverser.reset();
    // One owner is left, the local variable: neither the node list nor the key table may still
    // hold the node.
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_TRUE(traverser.getLeafNodes().empty());
    EXPECT_EQ(traverser.getCreatedNodes(), std::vector{second});
}

TEST(Tile3dTraverser, FindsTheHighestLeaf) {
    Tile3dTraverser traverser;
    // The highest leaf comes neither first nor last, so keeping just one end of the list would not
    // pass.
    for (const double height : {12.5, 40.0, -3.0}) {
        const auto leaf = makeNode({});
        leaf->getBound()->setMaxZ(height);
        traverser.addLeafNode(leaf);
    }
    EXPECT_EQ(traverser.getMaxHeight(), 40.0f);

    traverser.reset();
    EXPECT_EQ(traverser.getMaxHeight(), 0.0f);
}

}  // namespace

}  // namespace zarvo::scene::traverser
