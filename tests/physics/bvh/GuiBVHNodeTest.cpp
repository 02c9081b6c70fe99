/*
 * Picks flat screen components by pixel through a tree built over a mesh. Each group is one
 * renderable plus a run of chunks, one chunk per component, tied together by index ranges and by
 * the list of first chunks handed to the root. The tree is rebuilt after each added group, but a
 * renderable's index length and pixel parameters are changed after the build and still count at
 * the next touch. A touch yields the id of the winning component, or "nothing".
 */
#include <gtest/gtest.h>

#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/bvh/GuiBVHNode.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::physics::bvh {

namespace {

using graphics::effect::EffectParameterType;
using graphics::renderable::IRenderable;
using scene::factory::ShapeFactory;

class GuiPicking : public testing::Test {
protected:
    // Two triangles of three indices. Chunk n therefore owns the indices from 6n to 6n + 5, which
    // is how a chunk is matched with the range its renderable draws.
    static constexpr std::uint32_t kQuadIndices = 6;

    GuiPicking() {
        _shape->addMesh(_mesh);
        _root.setMesh(_mesh.get());
    }

    /// Adds a group of components, one quad each, and returns the renderable that draws it.
    IRenderable& addGroup(const std::vector<std::pair<std::string, Box2d>>& components) {
        const auto renderable = ShapeFactory::CreateRenderable();
        // Must be read before the chunks are added, as must the start below: both describe where
        // the new group begins. With one chunk present, the group starts at index 6 and chunk 1.
        renderable->setIndexOffset(_mesh->getChunkCount() * kQuadIndices);
        renderable->setIndexLength(components.size() * kQuadIndices);
        // No rotation, no shift and a scale of 1, so component areas are screen pixels until a
        // test sets something else.
        renderable->setParameter(EffectParameterType::PixelRotation, {0, 0, 0, 1});
        renderable->setParameter(EffectParameterType::PixelTranslationScale, {0, 0, 1, 1});
        _mesh->addRenderable(renderable);
        _starts.push_back(_mesh->getChunkCount());

        for (const auto& [id, area] : components) {
            const auto chunk = ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
            chunk->setId(id);
            chunk->setIndexOffset(_mesh->getChunkCount() * kQuadIndices);
            chunk->setIndexLength(kQuadIndices);
            chunk->getBound()->fromExtremes({area.min, 0}, {area.max, 0});
            _mesh->addChunk(chunk);
        }
        // The root needs the starts of all groups so far, not just the new one, since build covers
        // the whole mesh again.
        _root.setRootStartIndex(_starts);
        _root.build();
        return *renderable;
    }

    std::string touch(double x, double y) const {
        Rayd ray;
        // The screen point is the one part of the ray that these queries need.
        ray.screenPoint = {x, y};
        pick::Collision hit;
        return _root.intersectRay(hit, ray) ? hit.id : "nothing";
    }

private:
    std::shared_ptr<scene::node::shape::IShape> _shape = ShapeFactory::CreateShape();
    // The root receives a bare pointer to this mesh, so the mesh is declared before it and
    // destroyed after it.
    std::shared_ptr<scene::mesh::IMesh> _mesh = ShapeFactory::CreateMesh();
    GuiBVHNode _root{nullptr, std::make_shared<bound::AxisAlignedBoundingBox>()};
    std::vector<int> _starts;
};

TEST_F(GuiPicking, TheInnermostComponentBeatsItsContainers) {
    addGroup({{"panel", {0, 0, 100, 100}},
              {"row", {0, 0, 100, 40}},
              {"ok", {5, 5, 50, 35}},
              {"cancel", {5, 45, 55, 95}}});

    // The row's centre (50, 20) is 1 away and that of "ok" (27.5, 20) is 21.5 away, so containment
    // outranks nearness.
    EXPECT_EQ(touch(49, 20), "ok");      // At the very centre of the row.
    EXPECT_EQ(touch(50, 50), "cancel");  // At the very centre of the panel.
    EXPECT_EQ(touch(80, 20), "row");
    EXPECT_EQ(touch(80, 80), "panel");
    EXPECT_EQ(touch(101, 50), "nothing");
}

TEST_F(GuiPicking, OfOverlappingSiblingsTheNearerCentreWinsAndThenTheEarlier) {
    addGroup({{"panel", {0, 0, 100, 20}}, {"left", {0, 0, 60, 20}}, {"right", {40, 0, 100, 20}}});

    // The centres are at x = 30 and x = 70. At 45 the distances are 15 and 25, at 55 they are 25
    // and 15, and at 50 both are 20, which leaves the choice to the order of adding.
    EXPECT_EQ(touch(45, 10), "left");
    EXPECT_EQ(touch(55, 10), "right");
    EXPECT_EQ(touch(50, 10), "left");
}

TEST_F(GuiPicking, WhatIsNotDrawnIsNotHit) {
    IRenderable& group = addGroup({{"panel", {0, 0, 100, 100}}, {"button", {0, 0, 50, 50}}});

    // Now just the first quad is drawn. The button owns indices 6 to 11, so the panel beneath it
    // takes the touch.
    group.setIndexLength(kQuadIndices);
    EXPECT_EQ(touch(10, 10), "panel");

    // A scale of zero shrinks the panel to the point (0, 0), and even a touch on that very point
    // must miss.
    group.setParameter(EffectParameterType::PixelTranslationScale, {0, 0, 0, 0});
    EXPECT_EQ(touch(0, 0), "nothing");
}

TEST_F(GuiPicking, FollowsTheGroupsPixelTransform) {
    IRenderable& group = addGroup({{"needle", {0, 0, 40, 10}}});
    const Quaternionf turn = EulerAnglef(0, 0, math::PI_OVER_2).toQuaternion();
    group.setParameter(EffectParameterType::PixelRotation, {turn.x, turn.y, turn.z, turn.w});
    group.setParameter(EffectParameterType::PixelTranslationScale, {300, 200, 2, 2});

    // Doubled and turned about its corner, the needle covers (300, 120) to (320, 200).
    EXPECT_EQ(touch(318, 122), "needle");
    EXPECT_EQ(touch(302, 198), "needle");
    // Without the turn the doubled needle would cover (300, 200) to (380, 220) and be hit here.
    EXPECT_EQ(touch(340, 205), "nothing");

    // The anchor moves the drawn needle by itself, not scaled with it.
    group.setParameter(EffectParameterType::PixelAnchor, {50, 0, 0, 0});
    EXPECT_EQ(touch(318, 122), "nothing");
    EXPECT_EQ(touch(368, 122), "needle");
    EXPECT_EQ(touch(352, 198), "needle");
    // The anchor shifts the needle to x = 350 to 370. Scaled by 2 as well, it would shift by 100
    // and cover 400 to 420, which includes this point.
    EXPECT_EQ(touch(418, 122), "nothing");
}

TEST_F(GuiPicking, ComponentsStayInTheirOwnGroup) {
    addGroup({{"first", {0, 0, 100, 100}}});
    // An empty group shares its start with the next one: the starts are 0, 1, 1 and the index
    // ranges begin at 0, 6, 6 with lengths 6, 0, 18.
    addGroup({});
    addGroup({{"second", {0, 0, 50, 50}}, {"button", {10, 10, 20, 20}}, {"tail", {60, 60, 70, 70}}})
        .setParameter(EffectParameterType::PixelTranslationScale, {500, 0, 1, 1});

    // The button also covers (15, 15) before its group's shift by 500, so a mix-up of groups would
    // show here.
    EXPECT_EQ(touch(15, 15), "first");
    EXPECT_EQ(touch(515, 15), "button");
    // The tail lies outside "second", so a group need not have one component that encloses the
    // rest. Its indices, 18 to 23, are the last its renderable draws.
    EXPECT_EQ(touch(565, 65), "tail");
}

TEST_F(GuiPicking, RefusesAGroupFarOffTheScreen) {
    // The error comes out of addGroup itself, so such a group is refused before it can be touched.
    EXPECT_THROW(addGroup({{"panel", {0, 0, 10001, 10}}}), std::logic_error);
}

}  // namespace

}  // namespace zarvo::physics::bvh
