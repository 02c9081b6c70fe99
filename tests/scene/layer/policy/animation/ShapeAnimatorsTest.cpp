/*
 * Runs the fade-in, grow-up and scale-up animators on one box shape and checks the values between
 * their frames. The fixture owns the box; a test starts an animator on it with start(), moves time
 * on with advance(), and reads alpha, z offset or z scale back from the shape. The fade is linear,
 * while the other two slow down towards the end. An animation that stops early, through removal or
 * the end of its animator, must leave the shape in its final state.
 */
#include "tests/support/BoxShape.h"
#include "tests/support/EngineTest.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/layer/policy/animation/ShapeAnimators.h"

namespace zarvo::scene::layer::policy::animation {

namespace {

using graphics::material::MaterialType;

class ShapeAnimation : public test::EngineTest {
protected:
    template <class Animator>
    std::shared_ptr<IShapeAnimator> start(int duration) {
        auto animator = std::make_shared<Animator>(
            view(),
            ShapeAnimatorOption{.duration = duration, .startAlpha = 0.2f, .endAlpha = 0.8f});
        animator->enable();
        // Enabling twice must count once: 100 of 300 ms has to give alpha 0.4, not the 0.6 of a
        // double step.
        animator->enable();
        animator->addShape(building);
        return animator;
    }

    /// Returns whether the frame asked for another.
    bool advance(int milliseconds) {
        view().draw(true);
        // The value is the length of this one step, not a running clock, so two calls with 100
        // cover 200 ms.
        view().setTickMilliseconds(milliseconds);
        view().updateScene();
        return view().getNeedDrawingAtNextFrame();
    }

    // Looks at the first mesh and its first renderable, so a mesh added later does not change what
    // alpha() reads.
    graphics::material::IMaterial& material() {
        return *building->getMeshes().front()->getRenderables().front()->getMaterial();
    }
    float alpha() { return material().getParameter(MaterialType::DiffuseColor).w; }

    /// As drawn, rather than as set.
    double drawnZ() { return building->getAbsoluteModelTransform().getTranslation().z; }
    // Nothing here turns the box, so the z part of its z axis equals its z scale.
    double drawnScaleZ() { return building->getAxisZ().z; }

    std::shared_ptr<node::shape::IShape> building = test::makeBoxShape({0, 0, 0, 10, 10, 30});
};

TEST_F(ShapeAnimation, FadesInSteadilyAndThenLetsTheViewRest) {
    material().setParameter(MaterialType::DiffuseColor, {0.1f, 0.2f, 0.3f, 1});
    // A bare mesh beside the box must not disturb the fade.
    building->addMesh(factory::ShapeFactory::CreateMesh());
    const auto animator = start<FadeInShapeAnimator>(300);
    EXPECT_FLOAT_EQ(alpha(), 0.2f);

    EXPECT_TRUE(advance(100));
    EXPECT_FLOAT_EQ(alpha(), 0.4f);
    // Adding the shape again half way must not restart it: 200 of 300 ms gives 0.2 + 0.6 * 2/3 =
    // 0.6.
    animator->addShape(building);
    EXPECT_TRUE(advance(100));
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    // This step ends at 350 ms, past the duration, so alpha stops at 0.8. The finishing frame
    // still asks for one more, and the next does not.
    EXPECT_TRUE(advance(150));
    EXPECT_EQ(material().getParameter(MaterialType::DiffuseColor),
              Vector4f(0.1f, 0.2f, 0.3f, 0.8f));

    EXPECT_FALSE(advance(100));
    // The finished animator has let go of the shape, which leaves the fixture as its one owner.
    EXPECT_EQ(building.use_count(), 1);
}

TEST_F(ShapeAnimation, GrowsOutOfTheGroundByTheScaledHeight) {
    view().setEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale, {1, 1, 2, 1});
    const auto animator = start<GrowUpShapeAnimator>(200);
    // The box is 30 high and the view scales z by 2, so it starts 60 below its place.
    EXPECT_EQ(drawnZ(), -60);

    advance(100);
    // At half the time (1 - 0.5)^3 = 1/8 of the way is left.
    EXPECT_DOUBLE_EQ(drawnZ(), -60.0 / 8);
    advance(100);
    EXPECT_EQ(drawnZ(), 0);
}

TEST_F(ShapeAnimation, ScalesBackToItsOwnHeightEvenIfAddedAgainHalfWay) {
    building->setScale({1, 1, 2});
    const auto animator = start<ScaleUpShapeAnimator>(200);
    // Starts at a hundredth of the shape's own scale of 2.
    EXPECT_DOUBLE_EQ(drawnScaleZ(), 0.02);

    advance(100);
    EXPECT_DOUBLE_EQ(drawnScaleZ(), 2 - 1.98 / 8);
    // The half-grown scale of 1.7525 must not be taken for the shape's own, or the animation would
    // end there.
    animator->addShape(building);
    advance(100);
    EXPECT_EQ(drawnScaleZ(), 2);
}

TEST_F(ShapeAnimation, AShapeRemovedEarlyIsLeftInItsFinalState) {
    const std::array animators{start<FadeInShapeAnimator>(300), start<GrowUpShapeAnimator>(300),
                               start<ScaleUpShapeAnimator>(300)};
    advance(100);
    for (const auto& animator : animators) {
        animator->removeShape(building);
    }

    EXPECT_FALSE(advance(100));
    EXPECT_EQ(alpha(), 0.8f);
    EXPECT_EQ(drawnZ(), 0);
    EXPECT_EQ(drawnScaleZ(), 1);
}

TEST_F(ShapeAnimation, StandsStillWhileDisabledAndEndsWithItsAnimator) {
    auto animator = start<FadeInShapeAnimator>(300);
    advance(100);
    animator->disable();
    EXPECT_FALSE(advance(1000));

    animator->enable();
    advance(100);
    // The 1000 ms spent disabled do not count: 100 + 100 of 300 ms gives 0.6.
    EXPECT_FLOAT_EQ(alpha(), 0.6f);

    animator.reset();
    EXPECT_EQ(alpha(), 0.8f);
    EXPECT_FALSE(advance(100));
}

TEST_F(ShapeAnimation, WithoutADurationEndsAtTheFirstUpdate) {
    const std::array animators{start<FadeInShapeAnimator>(0), start<GrowUpShapeAnimator>(-5)};
    advance(0);
    EXPECT_EQ(alpha(), 0.8f);
    EXPECT_EQ(drawnZ(), 0);
}

TEST_F(ShapeAnimation, ACloneHasTheOptionButNoShapesAndIsDisabled) {
    // The animator cloned from is gone after this statement, so the clone has to work without it.
    const auto clone = start<FadeInShapeAnimator>(300)->clone();
    clone->addShape(building);
    EXPECT_FALSE(advance(100));

    clone->enable();
    advance(100);
    EXPECT_FLOAT_EQ(alpha(), 0.4f);
}

TEST_F(ShapeAnimation, AKindWithoutAnAnimationChangesNothing) {
    for (const auto type : {ShapeAnimatorType::None, ShapeAnimatorType{4}, ShapeAnimatorType{7}}) {
        const auto animator = factory::LayerFactory::CreateShapeAnimator(
            view(), {.type = type, .duration = 300, .startAlpha = 0.2f, .endAlpha = 0.8f});
        animator->enable();
        animator->addShape(building);
        EXPECT_FALSE(advance(100));
        EXPECT_EQ(alpha(), 1.0f);
        EXPECT_EQ(drawnZ(), 0);
        // The option passed in is not kept: the animator reports None and a duration of 0 instead
        // of 300.
        EXPECT_EQ(animator->clone()->getOption().type, ShapeAnimatorType::None);
        EXPECT_EQ(animator->getOption().duration, 0);
    }
}

}  // namespace

}  // namespace zarvo::scene::layer::policy::animation
