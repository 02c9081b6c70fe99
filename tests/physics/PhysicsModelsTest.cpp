/*
 * Checks how the physics models answer a ray: triangles in a mesh, the ground plane, and sprites
 * picked by screen point. Shapes are built with their model and root in place, moved or scaled
 * where a case needs it, and then asked through hitOf, which turns the model's yes or no and its
 * filled collision into one optional. Expected points and distances follow from the box sizes and
 * ray origins by simple arithmetic.
 */
#include <gtest/gtest.h>

#include "tests/support/BoxShape.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/PhysicsModels.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::physics {

namespace {

using factory::PhysicsFactory;
using pick::Collision;
using scene::factory::ShapeFactory;
using scene::node::shape::IShape;
using test::makeBoxShape;
using test::rayDownFrom;

// The reference is into the shape's first mesh, so the shape must outlive it and must have a mesh
// with a model.
const IPhysicsModel& modelOf(const IShape& shape) {
    return *shape.getMeshes().front()->getPhysicsModel();
}

// The collision is handed on only if the model reports a hit, so a test can't read one left over
// from a miss.
std::optional<Collision> hitOf(const IPhysicsModel& model, const Rayd& ray) {
    Collision collision;
    return model.intersectRay(collision, ray) ? std::optional(collision) : std::nullopt;
}

std::shared_ptr<IShape> makeShape(PhysicsModelType modelType, BVHType bvhType,
                                  const scene::mesh::IMesh::Chunks& chunks) {
    const auto model = PhysicsFactory::CreatePhysicsModel(modelType, BoundType::AxisAlignedBox);
    // The root goes in before the mesh takes the model: a root set afterwards hits nothing until
    // setMesh is called again.
    model->setRoot(PhysicsFactory::CreateBVH(bvhType, BoundType::AxisAlignedBox));
    const auto mesh = ShapeFactory::CreateMesh();
    mesh->setChunks(chunks);
    mesh->setPhysicsModel(model);

    auto shape = ShapeFactory::CreateShape();
    shape->addMesh(mesh);
    shape->updateTransform();
    return shape;
}

std::shared_ptr<chunk::IChunk> makeChunk(const std::string& id, chunk::IChunk::Vertices vertices,
                                         chunk::IChunk::Indices indices = {}) {
    auto chunk = ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    chunk->setId(id);
    chunk->setVertices(std::move(vertices));
    chunk->setIndices(std::move(indices));
    return chunk;
}

// Scale applies before position: the far corner's x is 1 * 2 + 10 = 12.
TEST(TrianglesModel, BoundFollowsPositionAndScale) {
    const auto shape = makeBoxShape({0, 0, 0, 1, 1, 1});
    shape->setPosition({10, 0, 0});
    shape->setScale({2, 3, 4});
    shape->updateTransform();
    EXPECT_EQ(modelOf(*shape).getBound()->getMin(), Vector3d(10, 0, 0));
    EXPECT_EQ(modelOf(*shape).getBound()->getMax(), Vector3d(12, 3, 4));
}

// Scaling gives half sizes of 10 by 4, and the quarter turn swaps them: x runs from 96 to 104, y
// from 190 to 210. The top is at 5 + 1 * 3 = 8, so a ray from 50 travels 42.
TEST(TrianglesModel, HitsARotatedUnevenlyScaledShapeAtTheRightPoint) {
    const auto shape = makeBoxShape({-1, -1, 0, 1, 1, 1}, "roof");
    shape->setPosition({100, 200, 5});
    shape->setScale({10, 4, 3});
    shape->setOrientation(EulerAngled(0, 0, math::PI_OVER_2).toQuaternion());
    shape->updateTransform();

    const auto hit = hitOf(modelOf(*shape), rayDownFrom({103, 202, 50}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->id, "roof");
    EXPECT_EQ(hit->position, Vector3d(103, 202, 8));
    EXPECT_NEAR(hit->distance, 42, 1e-9);

    // Inside the unrotated bound, but the turned shape is only 4 wide there.
    EXPECT_FALSE(hitOf(modelOf(*shape), rayDownFrom({107, 202, 50})));
}

TEST(TrianglesModel, TakesTheFirstNearestValidTriangleAhead) {
    // Triangles over the origin, the height being z + w.
    const auto levels = [](std::initializer_list<float> heights) {
        chunk::IChunk::Vertices vertices;
        for (const float height : heights) {
            vertices.insert(
                vertices.end(),
                {{-5, -5, 1, height - 1}, {5, -5, 1, height - 1}, {0, 5, 1, height - 1}});
        }
        return vertices;
    };
    // From height 10, the triangle at 50 lies behind the ray and the one at 1 is 9 away. Both
    // chunks at height 9 would win if they counted, but one has reversed winding and the other an
    // index past its three vertices, then an incomplete triple. That leaves two at height 7,
    // distance 3, and the earlier chunk keeps the tie.
    const auto shape = makeShape(PhysicsModelType::Triangles, BVHType::Default,
                                 {makeChunk("low and behind", levels({1, 50}), {0, 1, 2, 3, 4, 5}),
                                  makeChunk("facing away", levels({9}), {2, 1, 0}),
                                  makeChunk("broken", levels({9}), {0, 1, 3, 0, 1}),
                                  makeChunk("nearest", levels({2, 7}), {0, 1, 2, 3, 4, 5}),
                                  makeChunk("as near", levels({7}), {0, 1, 2})});

    const auto hit = hitOf(modelOf(*shape), rayDownFrom({0, 0, 10}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->id, "nearest");
    EXPECT_EQ(hit->chunk->getId(), "nearest");
    EXPECT_EQ(hit->indices, (std::array{3u, 4u, 5u}));
    EXPECT_NEAR(hit->distance, 3, 1e-9);
}

TEST(TrianglesModel, ALateRootHitsNothingUntilTheMeshIsSetAgain) {
    const auto shape = makeBoxShape({-1, -1, 0, 1, 1, 1});
    IPhysicsModel& model = *shape->getMeshes().front()->getPhysicsModel();

    model.setRoot(PhysicsFactory::CreateDefaultBVH(BoundType::AxisAlignedBox));
    EXPECT_FALSE(hitOf(model, rayDownFrom({0.5, 0, 9})));
    // Setting the very same mesh is enough to fill the new root.
    model.setMesh(model.getMesh());
    EXPECT_TRUE(hitOf(model, rayDownFrom({0.5, 0, 9})));
}

TEST(GroundPlaneModel, IsHitUpToTheFarDistanceAndBehindTheRay) {
    const XYPlanePhysicsModel ground;
    const auto cast = [&](const Vector3d& direction, double farDistance) {
        Rayd ray({5, 5, 100}, direction);
        ray.farDistance = farDistance;
        return hitOf(ground, ray);
    };

    const auto hit = cast({0, 0, -1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->id, "terrain");
    EXPECT_EQ(hit->position, Vector3d(5, 5, 0));
    EXPECT_EQ(hit->distance, 100);

    // The far distance is inclusive: 100 reaches the plane from height 100, 99 does not. A level
    // ray never meets it, however far it may go.
    EXPECT_FALSE(cast({0, 0, -1}, 99));
    EXPECT_FALSE(cast({1, 0, 0}, 1e9));
    // Looking up, the plane lies behind the origin and is reported with a negative distance, which
    // is below any positive far distance.
    EXPECT_EQ(cast({0, 0, 1}, 1).value().distance, -100);
}

TEST(PixelModel, PicksTheLastSpriteStrictlyAroundTheScreenPoint) {
    const auto shape = makeShape(PhysicsModelType::Pixel, BVHType::Sprite,
                                 {makeChunk("pin", {{0, 0, 0, 0}, {-10, 0, 10, 30}}),
                                  makeChunk("badge", {{10, -30, 0, 0}, {-5, -5, 5, 5}})});
    shape->setPosition({100.7, 200.7, 0});

    const std::pair<Vector2d, std::string> cases[] = {{{100, 185}, "pin"}, {{108, 172}, "badge"},
                                                      {{91, 199}, "pin"},  {{90.9, 185}, ""},
                                                      {{100, 200}, ""},    {{100, 170}, ""}};
    for (const auto& [point, id] : cases) {
        // Only the screen point is set, as sprites are picked without the ray's origin or
        // direction.
        Rayd ray;
        ray.screenPoint = point;
        EXPECT_EQ(hitOf(modelOf(*shape), ray).value_or(Collision()).id, id) << point;
    }
}

TEST(PhysicsFactory, RefusesUnknownKinds) {
    // Braces let an enum hold a number the factory has no kind for; it must throw rather than
    // return an empty result.
    EXPECT_THROW((void)PhysicsFactory::CreateBVH(BVHType{1}, BoundType::Largest), std::logic_error);
    EXPECT_THROW((void)PhysicsFactory::CreatePhysicsModel(PhysicsModelType{2}, BoundType::Largest),
                 std::logic_error);
}

}  // namespace

}  // namespace zarvo::physics
