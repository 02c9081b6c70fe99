/*
 * Checks box, sphere and constant bounds against points, rays and a camera's frustum, with
 * expected values worked out from small extents. The box is built directly, while the other bounds
 * come from the factory and are used through their common interface. The constant bounds are one
 * shared instance per type, so a change made through one holder would reach the others.
 */
#include <gtest/gtest.h>

#include "tests/support/BoxShape.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/scene/node/camera/Camera.h"

namespace zarvo::physics::bound {

namespace {

using base::container::ByteArray;
using factory::BoundFactory;

/// From 100 above the origin: about 69 by 58 units of ground to either side.
Frustumd frustumOverOrigin() {
    scene::node::camera::Camera camera;
    camera.setPosition({0, 0, 100});
    camera.updateTransform();
    return camera.getFrustum();
}

TEST(BoundingBox, GrowsFromEmptyAroundPointsAndVolumes) {
    AxisAlignedBoundingBox box;
    // The camera looks at the origin, so it is the emptiness of the box that makes both checks
    // fail.
    EXPECT_FALSE(box.containPoint({}));
    EXPECT_FALSE(box.isInFrustum(frustumOverOrigin()));

    box.extendPoint({2, 4, 6});
    EXPECT_TRUE(box.containPoint({2, 4, 6}));
    EXPECT_EQ(box.getCenter(), Vector3d(2, 4, 6));

    // The smallest bound counts as the point (0, 0, 0) here: the minimum drops to it while the
    // maximum stays (2, 4, 6), which halves the centre.
    box.extendBoundary(*BoundFactory::CreateBoundingVolume(BoundType::Smallest));
    EXPECT_EQ(box.getMin(), Vector3d::Zero());
    EXPECT_EQ(box.getCenter(), Vector3d(1, 2, 3));

    box.extendBoundary(*BoundFactory::CreateBoundingVolume(BoundType::Largest));
    EXPECT_TRUE(box.containPoint({-1e300, 1e300, 0}));
}

TEST(BoundingBox, RaisingTheTopKeepsTheCentre) {
    AxisAlignedBoundingBox box;
    box.fromExtremes({0, 0, 0}, {2, 2, 2});
    box.extendMaxZ(5);
    // A lower top is ignored, and the centre stays at z = 1 although the middle of 0 to 5 is 2.5.
    box.extendMaxZ(3);
    EXPECT_EQ(box.getMax().z, 5);
    EXPECT_EQ(box.getCenter(), Vector3d(1, 1, 1));
}

TEST(BoundingBox, TransformEnclosesAllCornersAndKeepsEmptyBoxesEmpty) {
    Matrix4d turn;
    Matrix4d::BuildTransform(&turn, {10, 0, 0}, EulerAngled(0, 0, math::PI_OVER_4).toQuaternion(),
                             Vector3d::UnitScale());

    AxisAlignedBoundingBox box;
    // An empty box has no corners to move, so it must not turn into a point at (10, 0, 0), where
    // the origin would land.
    box.transform(turn);
    EXPECT_FALSE(box.containPoint({10, 0, 0}));

    box.fromExtremes({-1, -1, 0}, {1, 1, 3});
    box.transform(turn);
    // The turn by 45 degrees puts the corners of the square on the axes, at the square root of 2
    // from its middle. The shift by 10 comes after the turn, so it is not turned itself.
    const double reach = std::sqrt(2.0);
    EXPECT_EQ(box.getMin(), Vector3d(10 - reach, -reach, 0));
    EXPECT_EQ(box.getMax(), Vector3d(10 + reach, reach, 3));
}

TEST(BoundingBox, EnclosesPackedPositionsAndIgnoresATruncatedList) {
    ByteArray positions(28);
    positions.write(Vector3f(-3, -1, -2));
    positions.write(Vector3f(-1, -5, -4));

    AxisAlignedBoundingBox box;
    box.fromVertices(positions);
    EXPECT_EQ(box.getMin(), Vector3d(-3, -5, -4));
    EXPECT_EQ(box.getMax(), Vector3d(-1, -1, -2));

    box.fromExtremes({0, 0, 0}, {1, 1, 1});
    // 28 bytes hold two positions of 12 bytes and a third of another. Had the box changed before
    // the error, its minimum would now be (-3, -5, -4).
    positions.writeFloat32(9);
    EXPECT_THROW(box.fromVertices(positions), std::out_of_range);
    EXPECT_EQ(box.getMin(), Vector3d::Zero());
}

TEST(BoundingBox, MeetsRaysOnlyWithinTheRange) {
    AxisAlignedBoundingBox box;
    box.fromExtremes({0, 0, 0}, {2, 2, 2});
    // The top of the box is 8 below the start of the ray: inside the range up to 9, beyond the one
    // up to 7.
    EXPECT_TRUE(box.intersectsRay(test::rayDownFrom({1, 1, 10}), 0, 9));
    EXPECT_FALSE(box.intersectsRay(test::rayDownFrom({1, 1, 10}), 0, 7));
    EXPECT_FALSE(box.intersectsRay(test::rayDownFrom({3, 1, 10}), 0, 100));
}

TEST(BoundingBox, CloneIsEmptyAndMemberwiseCloneIsACopy) {
    AxisAlignedBoundingBox box;
    box.fromExtremes({0, 0, 0}, {2, 2, 2});
    EXPECT_FALSE(box.clone()->containPoint({1, 1, 1}));
    EXPECT_EQ(std::dynamic_pointer_cast<IBoundingVolume>(box.memberwiseClone())->getMax(),
              box.getMax());
}

TEST(SphereBounds, IsCulledByTheRadiusThatReachesItsMaximum) {
    scene::node::camera::Camera camera;
    camera.setPosition({0, 0, -20});  // Looking away from the origin.
    camera.updateTransform();

    const auto sphere = BoundFactory::CreateBoundingVolume(BoundType::Sphere);
    EXPECT_FALSE(sphere->isInFrustum(camera.getFrustum()));
    // The radius becomes 30, the length of the maximum. The centre is 20 behind the camera, so the
    // sphere reaches 10 in front of it.
    sphere->fromExtremes({}, {0, 30, 0});
    EXPECT_TRUE(sphere->isInFrustum(camera.getFrustum()));
    EXPECT_FALSE(sphere->intersectsRay(test::rayDownFrom({0, 0, 50}), 0, 100));
}

TEST(ConstantBounds, AreSharedAndCannotBeChanged) {
    for (const auto& [type, holdsAll] :
         {std::pair(BoundType::Largest, true), std::pair(BoundType::Smallest, false)}) {
        const auto bound = BoundFactory::CreateBoundingVolume(type);
        EXPECT_EQ(bound->clone(), BoundFactory::CreateBoundingVolume(type));

        // This must change nothing: otherwise the largest bound would lose (9, 9, 9) and the
        // smallest would gain the origin.
        bound->fromExtremes({-1, -1, -1}, {1, 1, 1});
        EXPECT_EQ(bound->containPoint({}), holdsAll);
        EXPECT_EQ(bound->containPoint({9, 9, 9}), holdsAll);
        EXPECT_EQ(bound->isInFrustum(frustumOverOrigin()), holdsAll);
        EXPECT_EQ(bound->intersectsRay(test::rayDownFrom({0, 0, 5}), 0, 10), holdsAll);
    }
}

}  // namespace

}  // namespace zarvo::physics::bound
