/*
 * Checks how a component plays a list of images on a panel, by its picture, its state and the
 * numbers of the events it sends. The fixture builds the component in a panel and notes events of
 * types 4 to 7 in one list; a test then lets engine time pass with runFor, draws, and reads the
 * list, which empties it. Read together, the tests give 4 for the start, 5 for the stop, 6 for a
 * pause and 7 for going on.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "tests/gui/PanelTest.h"
#include "zarvo/gui/component/AnimationBitmap.h"

namespace zarvo::app::api::gui {
namespace {

using component::AnimationBitmap;
using std::chrono::milliseconds;
using test::areaIs;
using test::kBlue;
using test::kGreen;
using test::kRed;
using testing::ElementsAre;
using testing::IsEmpty;

class Animation : public PanelTest {
protected:
    /// Red, green and blue frames of 20 by 20, 100 ms each.
    std::shared_ptr<AnimationBitmap> addAnimation(
        std::vector<std::shared_ptr<image::ImageData>> frames = {}) {
        // Only an empty list picks the default; a list that holds null goes through as it is.
        if (frames.empty()) {
            frames = {filled(20, 20, kRed), filled(20, 20, kGreen), filled(20, 20, kBlue)};
        }
        std::shared_ptr<AnimationBitmap> animation;
        addPanel([&](TestPanel& panel) {
            animation = std::make_shared<AnimationBitmap>(&panel, "spin");
            animation->setAnimation(frames);
            animation->setFrameInterval(100);
            for (std::uint32_t type : {4U, 5U, 6U, 7U}) {
                _subscriptions.push_back(
                    animation->subscribe(type, [this, type] { _told.push_back(type); }));
            }
            panel.addRootComponent(animation);
        });
        return animation;
    }

    std::vector<std::uint32_t> told() { return std::exchange(_told, {}); }

private:
    std::vector<std::uint32_t> _told;
    // Declared after _told, so the handles are destroyed before the list their callbacks write to.
    std::vector<base::event::Subscription> _subscriptions;
};

TEST_F(Animation, PlaysItsPassesAndStopsItself) {
    const auto animation = addAnimation();
    animation->setRepeatCount(1);
    animation->start();
    EXPECT_THAT(told(), ElementsAre(4U));
    // Each check comes 10 ms past a 100 ms step: red at 110 ms, green at 210 and blue at 310, by
    // which time the single pass has also ended.
    runFor(milliseconds(110));
    EXPECT_TRUE(areaIs(draw(), {2, 2, 16, 16}, kRed));
    runFor(milliseconds(100));
    EXPECT_TRUE(areaIs(draw(), {2, 2, 16, 16}, kGreen));
    runFor(milliseconds(100));
    EXPECT_TRUE(areaIs(draw(), {2, 2, 16, 16}, kBlue));
    EXPECT_FALSE(animation->isStarted());
    EXPECT_THAT(told(), ElementsAre(5U));
}

TEST_F(Animation, PausesResumesAndRestartsWithoutRewinding) {
    const auto animation = addAnimation();
    animation->setRepeatCount(0);
    animation->start();
    runFor(milliseconds(110));
    animation->pause();
    runFor(milliseconds(500));
    EXPECT_TRUE(areaIs(draw(), {2, 2, 16, 16}, kRed));
    animation->resume();
    runFor(milliseconds(110));
    EXPECT_TRUE(areaIs(draw(), {2, 2, 16, 16}, kGreen));
    // Starting a running animation sends 7 and keeps its place: green has index 1, and the current
    // frame already reads 2, the one to come.
    animation->start();
    EXPECT_EQ(animation->getCurrentFrame(), 2U);
    animation->stop();
    EXPECT_THAT(told(), ElementsAre(4U, 6U, 7U, 7U, 5U));
}

TEST_F(Animation, WithFewerThanTwoFramesDoesNothing) {
    // The null and the 0 by 0 image are dropped, which leaves one frame. The start then has no
    // effect, so neither 4 nor 5 is sent.
    const auto animation =
        addAnimation({filled(20, 20, kRed), nullptr,
                      std::make_shared<image::ImageData>(0, 0, image::PixelFormat::RGBA)});
    EXPECT_EQ(animation->getFrameCount(), 1U);
    animation->start();
    animation->stop();
    EXPECT_FALSE(animation->isStarted());
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(Animation, FramesOfAnotherSizeOrFormatStayInsideTheirRectangle) {
    auto rgb = std::make_shared<image::ImageData>(20, 20, image::PixelFormat::RGB);
    rgb->fillColor(kGreen);
    const image::Color background{0xF3F0EAFF};
    const auto animation =
        addAnimation({filled(20, 20, kRed), filled(60, 60, kBlue), rgb, filled(10, 10, kBlue)});
    animation->start();
    runFor(milliseconds(210));
    auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {2, 2, 16, 16}, kBlue));
    // The second frame is 60 by 60, yet nothing of it shows from x = 24 on: it is kept within the
    // 20 by 20 of the first.
    EXPECT_TRUE(areaIs(picture, {24, 2, 30, 30}, background));
    runFor(milliseconds(100));
    EXPECT_TRUE(areaIs(draw(), {2, 2, 16, 16}, kGreen));
    // A smaller frame leaves nothing of the last one around it.
    runFor(milliseconds(100));
    picture = draw();
    EXPECT_TRUE(areaIs(picture, {1, 1, 8, 8}, kBlue));
    EXPECT_TRUE(areaIs(picture, {12, 12, 7, 7}, background));
}

}  // namespace
}  // namespace zarvo::app::api::gui
