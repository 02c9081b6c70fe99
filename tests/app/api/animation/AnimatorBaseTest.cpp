/*
 * Drives an animator through the engine's frames and checks when it starts, which progress values
 * it receives and when it stops. The recording subclass overrides the base's hooks to count starts
 * and stops and to keep each progress value, and the fixture hands it out initialized and enabled.
 * Tests then call start and step the frames, so the recorded values depend only on the times
 * given.
 */
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "zarvo/app/api/animation/AnimatorBase.h"

namespace zarvo::app::api::animation {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class RecordingAnimator final : public AnimatorBase<> {
public:
    RecordingAnimator(IAppEngine* engine, view::IRenderView* view, const InterpolationData& data)
        : AnimatorBase(engine, view, "recorder", data) {}

    bool hasObjects = true;
    int starts = 0;
    int stops = 0;
    std::vector<float> values;

private:
    bool _isValid() const override { return hasObjects; }
    void _doStart() override { ++starts; }
    void _doStop() override { ++stops; }
    void _doUpdate(float progress) override { values.push_back(progress); }
};

class ObjectAnimator : public test::EngineTest {
protected:
    std::shared_ptr<RecordingAnimator> make(const InterpolationData& data) {
        auto animator = std::make_shared<RecordingAnimator>(engine().get(), &view(), data);
        animator->initialize();
        animator->enable();
        return animator;
    }
};

// Two runs of 100 ms in steps of 50 ms give 0.5 and 1.0 twice. The fifth frame has nothing left to
// draw, and the second start call must not count as another start.
TEST_F(ObjectAnimator, PlaysItsRunsAndDrawsEachOfTheirFrames) {
    const auto animator = make({.duration = 100, .repeat = 2});
    animator->start();
    animator->start();
    for (int count = 0; count < 4; ++count) {
        EXPECT_TRUE(frame(50ms));
    }
    EXPECT_FALSE(frame(50ms));
    EXPECT_THAT(animator->values, ElementsAre(0.5F, 1.0F, 0.5F, 1.0F));
    EXPECT_FALSE(animator->isStart());
    EXPECT_EQ(animator->starts, 1);
    EXPECT_EQ(animator->stops, 1);
}

TEST_F(ObjectAnimator, NoDurationAndNoRepeatStillGiveOneUpdate) {
    const auto animator = make({.duration = 0, .repeat = 0});
    animator->start();
    runFor(50ms);
    EXPECT_THAT(animator->values, ElementsAre(1.0F));
}

// The count 0x80000000 would be negative as a signed 32-bit number. Six frames of 50 ms finish
// three runs, and the animator must still be playing.
TEST_F(ObjectAnimator, CountsOfRunsPastTwoToTheThirtyFirstKeepPlaying) {
    const auto animator = make({.duration = 100, .repeat = 0x80000000U});
    animator->start();
    for (int count = 0; count < 6; ++count) {
        EXPECT_TRUE(frame(50ms));
    }
    EXPECT_TRUE(animator->isStart());
    EXPECT_EQ(animator->stops, 0);
}

// Each start call fails one condition alone: first there are no objects, then there are objects
// but the animator is disabled.
TEST_F(ObjectAnimator, StartsOnlyWhenEnabledAndGivenObjects) {
    const auto animator = make({});
    animator->hasObjects = false;
    animator->start();
    animator->hasObjects = true;
    animator->disable();
    animator->start();
    EXPECT_EQ(animator->starts, 0);
}

TEST_F(ObjectAnimator, TimeRunsOnWhileItIsDisabledAndReleaseStopsIt) {
    const auto animator = make({.duration = 100});
    animator->start();
    animator->disable();
    frame(50ms);
    animator->enable();
    frame(25ms);
    animator->release();
    frame(25ms);
    // The 50 ms spent disabled give no update but still count, so the only value is (50 + 25) /
    // 100 = 0.75.
    EXPECT_THAT(animator->values, ElementsAre(0.75F));
    EXPECT_EQ(animator->stops, 1);
}

}  // namespace
}  // namespace zarvo::app::api::animation
