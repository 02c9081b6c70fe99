/*
 * Sends picks at screen points through a whole scene: layers, their shapes, the drawn frame and
 * the event for the layer that was hit. The camera looks down from a height of 1000 and roofs are
 * placed by their distance from it, so the expected winner follows from those distances. One
 * picker compares hits across layers, the other goes by the order of the layer list. A picker
 * reuses its result, so a result has to be read before the next pick with the same picker.
 */
#include "tests/physics/pick/StubLayer.h"
#include "tests/support/BoxShape.h"
#include "tests/support/EngineTest.h"
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/bvh/GuiBVHNode.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/physics/pick/NearestAndLayerOrderPicker.h"
#include "zarvo/physics/pick/NearestPicker.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/ViewPickScene.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::physics::pick {

namespace {

using graphics::effect::EffectParameterType;
using scene::layer::ILayer;

class Picking : public test::EngineTest {
protected:
    static constexpr Vector2d kCenter{100, 100};
    static constexpr double kCameraHeight = 1000;

    Picking() : EngineTest(200, 200) {
        auto& camera = *view().getSceneManager()->getCamera();
        // Twice the height puts the ground well within the far plane.
        camera.getLense()->setFar(2 * kCameraHeight);
        camera.setPosition({0, 0, kCameraHeight});
        camera.updateTransform();
    }

    /// Adds a layer of roofs under the screen's centre, each at its distance from the camera.
    std::shared_ptr<ILayer> addLayer(const std::string& id,
                                     const std::vector<std::pair<std::string, double>>& roofs) {
        auto layer = std::make_shared<scene::layer::StubLayer>(id);
        int column = 0;
        for (const auto& [name, distance] : roofs) {
            layer->addShape(
                {0, 0, column++},
                test::makeBoxShape({-10, -20, 0, 30, 10, kCameraHeight - distance}, name));
        }
        // A frame is drawn before the layer is returned. Shapes that a test adds afterwards need
        // another draw.
        view().getSceneManager()->addLayer(layer, false);
        (void)draw();
        return layer;
    }

    static std::string pick(IPicker& picker, const std::vector<std::string>& layers,
                            const Vector2d& point = kCenter) {
        // The text is put together at once, because the result belongs to the picker and changes
        // with its next pick.
        const ICollisions& hits = *picker.pickScreenPoint(point, layers, 0);
        return hits.getCollisionCount() == 0 ? "nothing"
                                             : hits.getLayer() + "/" + hits.getCollision(0)->id;
    }

    NearestPicker nearest{&view(), std::make_shared<scene::ViewPickScene>(view())};
    NearestAndLayerOrderPicker inLayerOrder{&view(),
                                            std::make_shared<scene::ViewPickScene>(view())};
};

TEST_F(Picking, RanksHitsByDistanceOrByLayerOrder) {
    addLayer("A", {{"far", 600}, {"near", 500}, {"as near", 500}});
    addLayer("B", {{"nearest", 300}});
    addLayer("empty", {});

    // The roof at 300 beats those at 500 although its layer is listed last.
    EXPECT_EQ(pick(nearest, {"empty", "A", "B"}), "B/nearest");
    // The first listed layer with a hit wins. Within it the two roofs at 500 tie, and the one
    // added first is reported.
    EXPECT_EQ(pick(inLayerOrder, {"empty", "A", "B"}), "A/near");

    // Without the comparison across layers, this picker too stops at the first layer with a hit.
    nearest.setComareLayer(false);
    EXPECT_EQ(pick(nearest, {"empty", "A", "B"}), "A/near");
}

TEST_F(Picking, ReportsWhereTheHitLies) {
    addLayer("A", {{"roof", 500}});
    // A point on the roof's top, off the centre so that the slant of the ray matters: the distance
    // is about 500.42, not 500.
    const Vector3d spot(20, -5, kCameraHeight - 500);
    const Vector2d point = view().project2d(spot);

    const auto& hits = nearest.pickScreenPoint(point, "A", 0);
    ASSERT_EQ(hits->getCollisionCount(), 1u);
    EXPECT_EQ(hits->getScreenPoint(), point);
    EXPECT_EQ(hits->getCollision(0)->position, spot);
    EXPECT_NEAR(hits->getCollision(0)->distance, spot.distance({0, 0, kCameraHeight}), 1e-6);

    EXPECT_EQ(pick(nearest, {"A"}, {10, 10}), "nothing");
    // The earlier result now describes the miss, since it is the same object.
    EXPECT_EQ(hits->getLayer(), "");
}

TEST_F(Picking, SkipsUnknownAndUncollisionableLayers) {
    addLayer("A", {{"roof", 500}});
    // This roof is nearer, so it would win if its layer still took part.
    addLayer("B", {{"roof", 300}})->setCollisionable(false);

    EXPECT_EQ(pick(nearest, {"unknown", "B", "A"}), "A/roof");
    EXPECT_EQ(pick(inLayerOrder, {"unknown", "B", "A"}), "A/roof");
}

TEST_F(Picking, TellsTheLayerThatWasHitEvenIfItsListenerRemovesIt) {
    std::vector<std::string> heard;
    const auto listening =
        addLayer("A", {{"roof", 500}})
            ->subscribe(PickEvent::Picked, [&](const base::event::Event& event,
                                               const std::shared_ptr<base::object::IObject>& hits) {
                // The layer goes before the hit is read, so the hit must stay usable without it.
                view().getSceneManager()->removeLayer("A");
                heard.push_back(dynamic_cast<ICollisions&>(*hits).getCollision(0)->id +
                                std::to_string(event.argument));
            });

    // Each pick carries its own argument, which tells them apart in the list: a miss (1) and a
    // pick with events turned off (2) must leave no entry, so just "roof13" remains.
    nearest.pickScreenPoint({10, 10}, "A", 1);
    inLayerOrder.setFireEvent(false);
    inLayerOrder.pickScreenPoint(kCenter, "A", 2);
    nearest.pickScreenPoint(kCenter, "A", 13);
    EXPECT_EQ(heard, std::vector<std::string>{"roof13"});
}

TEST_F(Picking, ABillboardIsHitAroundItsProjectedPosition) {
    // A flat quad in pixels, 20 wide and 30 high. Screen y grows downwards, so it stands above its
    // anchor.
    const auto shape = test::makeBoxShape({-10, -30, 0, 10, 0, 0}, "balloon");
    scene::mesh::IMesh& mesh = *shape->getMeshes().front();
    mesh.getRenderables().front()->setParameter(EffectParameterType::PixelTranslationScale,
                                                {0, 0, 1, 1});

    const auto root = std::make_shared<bvh::BilboardGuiBvhNode>(
        &view(), std::make_shared<bound::AxisAlignedBoundingBox>());
    // The mesh has one group, which starts at its first chunk.
    root->setRootStartIndex({0});
    // The largest bound rules out no ray, so the result depends on the root's own test.
    const auto model = factory::PhysicsFactory::CreatePixelModel(BoundType::Largest);
    model->setRoot(root);
    mesh.setPhysicsModel(model);
    // Away from the origin, so that the quad is found by projecting its position and not at the
    // screen's centre.
    shape->setPosition({300, -200, 0});

    addLayer("gui", {})->addShape({}, shape);
    (void)draw();

    const Vector2d anchor = view().project2d(shape->getPosition());
    // The quad covers -10 to 10 across and -30 to 0 down from the anchor. The first point is
    // inside, the second is 5 pixels below its lower edge.
    EXPECT_EQ(pick(nearest, {"gui"}, anchor + Vector2d(8, -25)), "gui/balloon");
    EXPECT_EQ(pick(nearest, {"gui"}, anchor + Vector2d(8, 5)), "nothing");
}

}  // namespace

}  // namespace zarvo::physics::pick
