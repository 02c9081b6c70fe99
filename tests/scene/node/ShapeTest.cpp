/*
 * Covers the scene tree from nodes through shapes and meshes down to renderables, chunks and
 * vertex buffers. A shape moves its meshes in updateTransform() and offers them to a collector,
 * which takes those that its camera sees. Owners hold their parts through shared pointers and the
 * parts point back without owning, so each back pointer has to be cleared when its owner goes.
 * Several tests read use_count() or keep a part alive past its owner to check this.
 */
#include <gmock/gmock.h>

#include "tests/support/BoxShape.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/mesh/LabelContainerMesh.h"
#include "zarvo/scene/node/shape/DummyShape.h"
#include "zarvo/scene/traverser/ShapeCollector.h"

namespace zarvo::scene::node::shape {

namespace {

using factory::ShapeFactory;
using test::makeBoxMesh;
using testing::ElementsAre;

// The collector's camera looks down from 100 at about 69 to each side in x. This box at the origin
// is inside that, and the one at x = 500 is far outside.
const Box3d kInView{-1, -1, 0, 1, 1, 1};
const Box3d kOutOfView{500, 0, 0, 501, 1, 1};

/// Only its layout matters to a mesh.
class LaidOutVertices final : public graphics::buffer::IVertexBuffer {
public:
    explicit LaidOutVertices(std::shared_ptr<const graphics::buffer::VertexComponent> layout)
        : _layout(std::move(layout)) {}

    void upload(const std::shared_ptr<base::container::ByteArray>&, std::uint32_t,
                std::uint32_t) override {}
    void makeSync() override {}
    const std::shared_ptr<const graphics::buffer::VertexComponent>& getVertexComponent()
        const override {
        return _layout;
    }
    void setVertexComponent(
        const std::shared_ptr<const graphics::buffer::VertexComponent>& layout) override {
        _layout = layout;
    }
    // The buffer has no data behind it: sizes, counts and handles are all 0, and uploads do
    // nothing.
    std::uint32_t getByteLength() const override { return 0; }
    std::uint32_t getCount() const override { return 0; }
    graphics::BufferUsageType getUsageType() const override {
        return graphics::BufferUsageType::Static;
    }
    std::uint32_t getBuffer() const override { return 0; }
    std::uint32_t getByteOffset() const override { return 0; }

private:
    std::shared_ptr<const graphics::buffer::VertexComponent> _layout;
};

traverser::ShapeCollector collectorOverOrigin() {
    const auto camera = factory::CameraFactory::CreateCamera();
    camera->setPosition({0, 0, 100});
    // The collector culls by what the camera sees, so the camera must be up to date before it is
    // handed over.
    camera->updateTransform();

    traverser::ShapeCollector collector(1);
    collector.setCamera(camera);
    return collector;
}

TEST(Node, MovesAndTurnsInItsOwnFrame) {
    const auto node = ShapeFactory::CreateShape();
    // The order matters. After this quarter turn about z the node's own x axis points along the
    // world's y, so the step of 1 ends at (0, 1, 0); without the turn it would end at (1, 0, 0).
    node->rotate(EulerAngled(0, 0, math::PI_OVER_2).toQuaternion());
    node->translate({1, 0, 0});
    node->rotate(EulerAngled(0, math::PI_OVER_2, 0).toQuaternion());
    node->resize({1, 1, 2});
    // Sizes multiply, so z ends at 2 * 3 = 6.
    node->resize({1, 1, 3});
    EXPECT_EQ(node->getPosition(), Vector3d(0, 1, 0));
    // Position changes at once, but the absolute transform waits for updateTransform().
    EXPECT_EQ(node->getAbsoluteModelTransform(), Matrix4d::Identity());

    node->updateTransform();
    EXPECT_EQ(node->getAbsoluteModelTransform().getTranslation(), Vector3d(0, 1, 0));
    // The second turn, about the node's own x axis, lays its z axis down, and the first turn
    // points it along the world's x. Its length is the scale of 6.
    EXPECT_EQ(node->getAxisZ(), Vector3d(6, 0, 0));
}

TEST(Node, KeepsATurnAndANameUntilTheyAreUndone) {
    const auto node = ShapeFactory::CreateShape();
    EXPECT_EQ(node->getOrientation(), Quaterniond::Identity());
    EXPECT_EQ(node->getName(), "");

    const Quaterniond quarter = EulerAngled(0, 0, math::PI_OVER_2).toQuaternion();
    node->setName("pier");
    node->setOrientation(quarter);
    EXPECT_EQ(node->getOrientation(), quarter);
    EXPECT_EQ(node->getName(), "pier");

    // Going back to no turn must not take the name along, and clearing the name below must not
    // take the turn.
    node->setOrientation(Quaterniond::Identity());
    node->updateTransform();
    EXPECT_EQ(node->getName(), "pier");
    EXPECT_EQ(node->getAxisZ(), Vector3d::UnitZ());
    node->setName("");
    node->setOrientation(quarter);
    EXPECT_EQ(node->getName(), "");
    EXPECT_EQ(node->getOrientation(), quarter);
}

TEST(Node, KeepsEvenTheSmallestFirstTurn) {
    const auto node = ShapeFactory::CreateShape();
    node->rotate(EulerAngled(0, 0, 1e-9).toQuaternion());
    // Here z is sin(0.5e-9), about 5e-10. It is compared with 0 directly, since a comparison with
    // a tolerance could take the turn for none.
    EXPECT_NE(node->getOrientation().z, 0);
}

TEST(Node, LooksAlongItsZAxis) {
    const auto node = ShapeFactory::CreateShape();
    node->lookAt({0, 0, 100}, {0, 0, 0}, Vector3d::UnitY());
    node->updateTransform();
    EXPECT_EQ(node->getPosition(), Vector3d(0, 0, 100));
    // A node points its positive z axis at the target, whereas a camera looks along its negative
    // one.
    EXPECT_EQ(node->getAxisZ(), Vector3d::NegativeUnitZ());
}

TEST(Shape, ListenersSeeFreshBounds) {
    const auto shape = test::makeBoxShape(kInView);
    std::vector<double> tops;
    const auto listening = shape->subscribe(NodeEvent::TransformUpdated, [&] {
        // The box is 1 high and moves up by 10, so a listener must read 11. It would read 1 if the
        // event came before the meshes were moved.
        tops.push_back(shape->getMeshes().front()->getPhysicsModel()->getBound()->getMax().z);
    });

    shape->setPosition({0, 0, 10});
    shape->updateTransform();
    shape->updateTransform();
    // The second update changes nothing and is announced all the same.
    EXPECT_THAT(tops, ElementsAre(11, 11));
}

TEST(Shape, OffersOnlyTheMeshesInView) {
    const auto shape = test::makeBoxShape(kOutOfView);
    auto collector = collectorOverOrigin();
    // The result tells whether the shape had anything to offer, so it is false when its one mesh
    // is culled.
    EXPECT_FALSE(shape->extractScene(collector));

    const auto seen = makeBoxMesh(kInView);
    shape->addMesh(seen);
    shape->updateTransform();
    EXPECT_TRUE(shape->extractScene(collector));
    // The shape counts as seen through its second mesh, yet the first one is still left out.
    EXPECT_THAT(collector.getRenderables(), ElementsAre(seen->getRenderables().front()));

    collector.reset();
    // Without the frustum check the far box is collected too, which makes two.
    collector.checkFrustum(false);
    EXPECT_TRUE(shape->extractScene(collector));
    EXPECT_EQ(collector.getRenderableCount(), 2);

    shape->setVisible(false);
    EXPECT_FALSE(shape->extractScene(collector));
    // The count is left from the extraction before; a hidden shape adds nothing.
    EXPECT_EQ(collector.getRenderableCount(), 2);
}

TEST(Shape, PartsThatOutliveTheirOwnerDoNotPointToIt) {
    auto shape = test::makeBoxShape(kInView);
    shape->setPosition({1, 2, 3});
    shape->updateTransform();
    auto mesh = shape->getMeshes().front();
    const auto renderable = mesh->getRenderables().front();
    const auto chunk = mesh->getChunks().front();
    // These hold before the owners go, so that the null and identity checks further down show a
    // change.
    ASSERT_EQ(renderable->getModelTransform().getTranslation(), Vector3d(1, 2, 3));
    ASSERT_EQ(chunk->getMesh(), mesh.get());

    // The last owner of the shape goes while the mesh lives on. Updating the mesh must then not
    // reach for the shape, and gives it an identity transform.
    shape.reset();
    mesh->updateTransform();
    EXPECT_EQ(mesh->getModelTransform(), Matrix4d::Identity());

    mesh.reset();
    EXPECT_EQ(renderable->getMesh(), nullptr);
    EXPECT_EQ(chunk->getMesh(), nullptr);
}

TEST(DummyShape, TakesNeitherPlaceNorMeshes) {
    // Both setters below are accepted and ignored, so the shape stays at the origin and empty.
    DummyShape shape;
    shape.setPosition({5, 5, 5});
    shape.addMesh(makeBoxMesh(kInView));
    auto collector = collectorOverOrigin();

    EXPECT_EQ(shape.getPosition(), Vector3d::Zero());
    EXPECT_TRUE(shape.getMeshes().empty());
    EXPECT_FALSE(shape.extractScene(collector));
}

TEST(Mesh, AMaximumLowersTheCountUntilTheListChanges) {
    const auto mesh = ShapeFactory::CreateMesh();
    mesh->setRenderables({ShapeFactory::CreateRenderable(), ShapeFactory::CreateRenderable(),
                          ShapeFactory::CreateRenderable()});
    mesh->setRenderableMaxCount(5);
    // A maximum above the length of the list has no effect: three renderables stay three.
    EXPECT_EQ(mesh->getRenderableCount(), 3);
    mesh->setRenderableMaxCount(2);
    EXPECT_EQ(mesh->getRenderableCount(), 2);

    auto collector = collectorOverOrigin();
    ASSERT_TRUE(collector.enterMesh(*mesh));
    mesh->extractRenderable(collector);
    // The maximum lowers the count that the mesh reports, not what it hands to a collector, which
    // still gets all three.
    EXPECT_EQ(collector.getRenderableCount(), 3);

    // The mesh is given its own list. It must come through intact, with its entries still pointing
    // to the mesh, and setting it lifts the maximum of 2.
    mesh->setRenderables(mesh->getRenderables());
    EXPECT_EQ(mesh->getRenderableCount(), 3);
    EXPECT_EQ(mesh->getRenderables().back()->getMesh(), mesh.get());

    const auto chunk = [] { return ShapeFactory::CreateChunk(physics::BoundType::Largest); };
    mesh->setChunks({chunk(), chunk(), chunk()});
    mesh->setChunkMaxCount(5);
    EXPECT_EQ(mesh->getChunkCount(), 3);
    mesh->setChunkMaxCount(1);
    EXPECT_EQ(mesh->getChunkCount(), 1);
    // Chunks and renderables have separate maximums, so limiting the chunks to 1 leaves this count
    // alone.
    EXPECT_EQ(mesh->getRenderableCount(), 3);
    mesh->addChunk(chunk());
    // Adding lifts the maximum as well: three chunks and the new one, not 1 + 1.
    EXPECT_EQ(mesh->getChunkCount(), 4);
    EXPECT_EQ(mesh->getChunks().back()->getMesh(), mesh.get());
}

TEST(Mesh, TheLatestVerticesSetAnswerForEachSemanticAndHiddenOnesGo) {
    using graphics::buffer::VertexComponentPreset;
    using graphics::buffer::VertexSemantic;
    const auto mesh = ShapeFactory::CreateMesh();
    const auto both = std::make_shared<LaidOutVertices>(VertexComponentPreset::GetPN());
    const auto normals = std::make_shared<LaidOutVertices>(VertexComponentPreset::GetN());
    const auto positions = std::make_shared<LaidOutVertices>(VertexComponentPreset::GetP());
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Position), nullptr);

    mesh->setVertices(both);
    mesh->setVertices(normals);
    // The second buffer has normals alone, so it takes over that semantic and the first still
    // answers for positions.
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Position), both);
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Normal), normals);
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Color), nullptr);

    // Neither semantic is left to the first buffer, which the mesh lets go.
    mesh->setVertices(positions);
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Position), positions);
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Normal), normals);
    // The test's own pointer is the last one, so the mesh holds no buffer that answers for
    // nothing.
    EXPECT_EQ(both.use_count(), 1);

    mesh->setVertices(both);
    // Set again, the first buffer takes back both semantics at once, which frees the other two.
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Normal), both);
    EXPECT_EQ(normals.use_count(), 1);
    EXPECT_EQ(positions.use_count(), 1);

    mesh->reset();
    EXPECT_EQ(mesh->getVertices(VertexSemantic::Position), nullptr);
    EXPECT_EQ(both.use_count(), 1);
}

TEST(Mesh, ResetDropsTheGeometryButKeepsItsShapeAndName) {
    const auto shape = test::makeBoxShape(kInView);
    const auto mesh = shape->getMeshes().front();
    const auto chunk = mesh->getChunks().front();
    mesh->setName("roads");
    mesh->reset();

    EXPECT_EQ(mesh->getChunkCount(), 0);
    EXPECT_EQ(mesh->getRenderableCount(), 0);
    EXPECT_TRUE(mesh->getChunks().empty());
    EXPECT_TRUE(mesh->getRenderables().empty());
    EXPECT_EQ(mesh->getPhysicsModel(), nullptr);
    // The chunk is kept alive by the test, and reset() has to clear its pointer to the mesh
    // although the mesh still exists.
    EXPECT_EQ(chunk->getMesh(), nullptr);
    EXPECT_EQ(mesh->getShape(), shape.get());
    EXPECT_EQ(mesh->getName(), "roads");

    // Without a physics model it is neither culled nor moved.
    shape->updateTransform();
    EXPECT_TRUE(collectorOverOrigin().enterMesh(*mesh));
}

TEST(LabelContainerMesh, HoldsOnlyItsLabelsAndIsNeverDrawn) {
    const auto labels = std::make_shared<geometry::label::Labels>();
    const auto mesh = std::make_shared<mesh::LabelContainerMesh>(labels);
    const auto boxes = makeBoxMesh(kInView);
    // The three calls from here to the physics model are ignored, so the mesh stays without
    // anything to draw or to cull by.
    mesh->setChunks(boxes->getChunks());
    mesh->addRenderable(ShapeFactory::CreateRenderable());
    mesh->setPhysicsModel(boxes->getPhysicsModel());
    const auto shape = ShapeFactory::CreateShape();
    shape->addMesh(mesh);
    shape->setPosition({4, 5, 6});
    shape->updateTransform();

    auto collector = collectorOverOrigin();
    EXPECT_FALSE(collector.enterMesh(*mesh));
    EXPECT_FALSE(shape->extractScene(collector));
    EXPECT_EQ(mesh->getChunkCount() + mesh->getRenderableCount(), 0);
    EXPECT_TRUE(mesh->getChunks().empty() && mesh->getRenderables().empty());
    EXPECT_EQ(mesh->getPhysicsModel(), nullptr);
    // It still follows its shape, which gives the labels their place.
    EXPECT_EQ(mesh->getModelTransform().getTranslation(), Vector3d(4, 5, 6));

    mesh->setName("poi");
    mesh->reset();
    // Unlike a plain mesh, this one loses its name on reset, but keeps its labels.
    EXPECT_EQ(mesh->getName(), "");
    EXPECT_EQ(mesh->getLabels(), labels);
}

}  // namespace

}  // namespace zarvo::scene::node::shape
