/*
 * Runs shape animators on a map view and checks what they write to a shape that records it. The
 * fixture renders a frame before it reads the tile level, and its make helper builds an animator,
 * readies it and hands it the current shape. The tests then call start, advance time with frame or
 * runFor, and read the recorded visibility, scale and colour. Shapes have to be added before
 * start, because a running animator ignores additions.
 */
#include <gmock/gmock.h>

#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/shape/IShape.h"
#include "zarvo/app/api/shape/animation/ShapeAnimators.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::shape::animation {
namespace {

using namespace std::chrono_literals;

/// Keeps what an animator sets on it.
class RecordingShape final : public ApiObjectBase<IShape> {
public:
    RecordingShape() : ApiObjectBase(nullptr, nullptr, "recorded") {}

    void show() override { shown = true; }
    void hide() override { shown = false; }
    bool isShow() const override { return shown; }
    void setPosition(const Vector3d& value) override { position = value; }
    const Vector3d& getPosition() const override { return position; }
    void setScale(const Vector3d& value) override { scale = value; }
    const Vector3d& getScale() const override { return scale; }
    void setOrientation(const Quaterniond& value) override { orientation = value; }
    const Quaterniond& getOrientation() const override { return orientation; }
    void setDiffuseColor(const Vector4f& value) override { color = value; }
    const Vector4f& getDiffuseColor() const override { return color; }
    void setZOrder(std::int32_t value) override { zOrder = value; }
    std::int32_t getZOrder() const override { return zOrder; }

    // Starts hidden, so a true value right after start shows that the animator called show.
    bool shown = false;
    Vector3d position;
    Vector3d scale = Vector3d::UnitScale();
    Quaterniond orientation;
    Vector4f color{1, 1, 1, 1};
    std::int32_t zOrder = 0;
};

constexpr float kDisplayScale = 1.5F;

class ShapeAnimators : public test::MapViewTest {
protected:
    ShapeAnimators() : MapViewTest(256, 256, kDisplayScale) {}

    void SetUp() override {
        view();
        frame();
        // The tests place their entries relative to this level, such as level + 1, so they do not
        // depend on the level at which the view opens.
        level = view().getSceneManager()->getTerrain()->getTileSystem()->getCurrentLevel();
        // Above 0, so that an entry for level 0 and one for the current level are never the same
        // level.
        ASSERT_GT(level, 0);
    }

    template <class Animator, class... Arguments>
    std::shared_ptr<Animator> make(Arguments&&... arguments) {
        // The animator gets whichever object `shape` points to at this moment. A test that wants a
        // fresh recording replaces the pointer before it calls make.
        auto animator = std::make_shared<Animator>(engine().get(), &view(),
                                                   std::forward<Arguments>(arguments)...);
        animator->initialize();
        animator->enable();
        animator->addShape(shape);
        return animator;
    }

    /// The scale that shows a unit circle at `radius` pixels of the reference display scale.
    double scaleFor(float radius) { return view().getDistancePerPixel() * radius * kDisplayScale; }

    int level = 0;
    std::shared_ptr<RecordingShape> shape = std::make_shared<RecordingShape>();
};

TEST_F(ShapeAnimators, WaveTakesTheEntryOfTheCurrentLevelAndGrowsAndFadesOverARun) {
    // The entries for level 0 and level + 1 carry radii 99 and 77, which no expectation uses, so
    // taking the wrong entry shows up as a wrong scale.
    const auto animator = make<CircleWaveShapeAnimator>(
        PerLevelCircleWaveDatas{.id = "wave",
                                .interpolation = {.duration = 100},
                                .datas = {{.level = 0, .data = {1.0F, 1.0F, 99, 99}},
                                          {.level = level, .data = {0.8F, 0.2F, 10, 30}},
                                          {.level = level + 1, .data = {1.0F, 1.0F, 77, 77}}}});
    animator->start();
    EXPECT_TRUE(shape->shown);
    // The data reads start alpha, end alpha, start radius, end radius. Before any time passes the
    // scale fits radius 10 and the alpha is 0.8.
    EXPECT_NEAR(shape->scale.x, scaleFor(10), 1e-9);
    EXPECT_EQ(shape->scale.z, 1);
    EXPECT_FLOAT_EQ(shape->color.w, 0.8F);

    // Half of the 100 ms run: the radius is 10 + (30 - 10) * 0.5 = 20 and the alpha 0.8 + (0.2 -
    // 0.8) * 0.5 = 0.5.
    frame(50ms);
    EXPECT_NEAR(shape->scale.x, scaleFor(20), 1e-9);
    EXPECT_NEAR(shape->scale.y, scaleFor(20), 1e-9);
    EXPECT_FLOAT_EQ(shape->color.w, 0.5F);
    EXPECT_FLOAT_EQ(shape->color.x, 1.0F);
}

// The only entry begins one level above the current one. Size and alpha are then 0 instead of
// being borrowed from the nearest entry.
TEST_F(ShapeAnimators, WaveIsInvisibleBelowItsFirstLevel) {
    const auto animator = make<CircleWaveShapeAnimator>(PerLevelCircleWaveDatas{
        .id = "wave", .datas = {{.level = level + 1, .data = {1.0F, 1.0F, 40, 40}}}});
    animator->start();
    EXPECT_EQ(shape->scale.x, 0);
    EXPECT_EQ(shape->color.w, 0);
}

TEST_F(ShapeAnimators, WaveLaysEntriesOutOfOrderEndToEnd) {
    // The first entry holds the levels below it empty; one out of order holds none, and the next
    // takes up where the levels have got to.
    ASSERT_GE(level, 3);
    // The current level lies below the first entry and is therefore empty. The second entry names
    // a lower level but does not fill it afterwards.
    const auto above = make<CircleWaveShapeAnimator>(
        PerLevelCircleWaveDatas{.id = "above",
                                .datas = {{.level = level + 1, .data = {1.0F, 1.0F, 40, 40}},
                                          {.level = level - 1, .data = {0.5F, 0.5F, 20, 20}}}});
    above->start();
    EXPECT_EQ(shape->scale.x, 0);
    EXPECT_EQ(shape->color.w, 0);

    shape = std::make_shared<RecordingShape>();
    // With level 5, for example, levels 0 to 3 are empty, the entry at 4 is followed by one at 2
    // and holds nothing, and the last entry holds from 4 upwards. Level 5 gets radius 20 and alpha
    // 0.5.
    const auto below = make<CircleWaveShapeAnimator>(
        PerLevelCircleWaveDatas{.id = "below",
                                .datas = {{.level = level - 1, .data = {1.0F, 1.0F, 40, 40}},
                                          {.level = level - 3, .data = {0.5F, 0.5F, 20, 20}}}});
    below->start();
    EXPECT_NEAR(shape->scale.x, scaleFor(20), 1e-9);
    EXPECT_FLOAT_EQ(shape->color.w, 0.5F);
}

TEST_F(ShapeAnimators, HideAtStopHidesAfterTheLastRunAndOtherwiseTheLastFrameStays) {
    for (const bool hideAtStop : {true, false}) {
        shape = std::make_shared<RecordingShape>();
        const auto animator = make<CircleWaveShapeAnimator>(
            PerLevelCircleWaveDatas{.id = "wave",
                                    .interpolation = {.duration = 100, .repeat = 2},
                                    .datas = {{.level = 0, .data = {1.0F, 0.25F, 10, 30}}},
                                    .hideAtStop = hideAtStop});
        animator->start();
        // Two runs of 100 ms end at 200 ms, so 150 ms falls into the second run and the next 100
        // ms passes the end.
        runFor(150ms);
        EXPECT_TRUE(shape->shown) << hideAtStop;
        runFor(100ms);
        EXPECT_FALSE(animator->isStart());
        EXPECT_EQ(shape->shown, !hideAtStop);
        // The end values of the run remain in both cases, since hiding changes the visibility
        // alone.
        EXPECT_NEAR(shape->scale.x, scaleFor(30), 1e-9);
        EXPECT_FLOAT_EQ(shape->color.w, 0.25F);

        // A stopped animator lets go of its shapes.
        shape->show();
        animator->start();
        // Long enough for both runs to end again. With hideAtStop, a shape that the animator still
        // held would be hidden by now.
        runFor(250ms);
        EXPECT_TRUE(shape->shown);
    }
}

TEST_F(ShapeAnimators, NoOpAnimatorShowsItsShapesForHalfASecond) {
    const auto animator = make<NullShapeAnimator>();
    animator->setHideAtStop(true);
    animator->start();
    EXPECT_TRUE(shape->shown);
    runFor(400ms);
    EXPECT_TRUE(shape->shown);
    // 400 ms and 550 ms lie on either side of the half second.
    runFor(150ms);
    EXPECT_FALSE(shape->shown);
    EXPECT_EQ(shape->scale, Vector3d::UnitScale());
}

TEST_F(ShapeAnimators, ShapesAreNeitherAddedNorClearedWhileRunning) {
    const auto animator = make<NullShapeAnimator>();
    animator->setHideAtStop(true);
    const auto late = std::make_shared<RecordingShape>();
    animator->start();
    animator->addShape(late);
    animator->clearPolygons();
    runFor(600ms);
    // Hidden at the end of the run, so the animator still held the shape and clearPolygons had no
    // effect.
    EXPECT_FALSE(shape->shown);
    EXPECT_FALSE(late->shown);

    // Once the animator has stopped, clearPolygons works again. It leaves no shapes, and start
    // without shapes does not put the animator into the started state.
    animator->addShape(shape);
    animator->clearPolygons();
    animator->start();
    EXPECT_FALSE(animator->isStart());
    EXPECT_FALSE(shape->shown);
}

}  // namespace
}  // namespace zarvo::app::api::shape::animation
