/*
 * Checks how labels appear and disappear over time by running frames up to a chosen moment and
 * measuring opacity or width in the picture. The fixture sets up a fixed layout, stops in the
 * middle of a transition or runs it to its end. The expected values follow from a change at a
 * steady rate, with a full fade taking 400 milliseconds. Later checks in a test build on the state
 * that earlier ones left, so their order matters.
 */
#include "tests/geometry/label/LabelTest.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/label/transition/ILabelTransition.h"
#include "zarvo/scene/LabelsContainerBase.h"

namespace zarvo::geometry::label {
namespace {

using namespace std::chrono_literals;

constexpr style::TransitionData kFade{TransitionType::Fade, TransitionType::Fade};

/// How opaque a part without green is over the white background.
double opacityAt(const test::Picture& picture, int x, int y) {
    // White has a green of 1 and the part has 0, so the green that is left is the share of the
    // background: 0.75 means an opacity of 0.25.
    return 1.0 - picture.at(x, y).getNGreen();
}

class LabelTransitions : public LabelTest {
protected:
    /// An icon around (64, 64) and a text around (64, 90), or else around (64, 38).
    std::shared_ptr<IPointLabel> addLabel(style::TransitionData transition = kFade) {
        // The icon covers 44 to 84 both ways. The text is 12 high and touches it, centred at 64 +
        // 20 + 6 = 90 for Bottom and 64 - 20 - 6 = 38 for Top.
        return labels->add("poi", {.at = {64, 64},
                                   .icon = block(40, 40, kRed),
                                   .lines = {{block(80, 12, kBlue)}},
                                   .layouts = {LayoutType::Bottom, LayoutType::Top},
                                   .transition = transition});
    }

    void blockAt(Vector2f at) {
        // White on white, the block takes space without showing. At (100, 90) it lies in the lower
        // text area, which spans 24 to 104, and clear of the icon.
        labels->add("poi", {.at = at, .icon = block(4, 4, kWhite), .data = {.score = 9}});
    }

    /// Runs frames until the view asks for no more, and returns how long that took.
    std::chrono::milliseconds settle() {
        view().needDrawingAtNextFrame();
        auto time = 0ms;
        // The limit of 2 seconds ends the loop even if the view never comes to rest.
        while (time < 2s && frame()) {
            time += kFrameTime;
        }
        return time;
    }

    test::Picture drawAfter(std::chrono::milliseconds time) {
        view().needDrawingAtNextFrame();
        // draw() renders the last frame itself, so the run stops one frame earlier.
        runFor(time - kFrameTime);
        return draw();
    }
};

TEST_F(LabelTransitions, FadesTakeAbout400MillisecondsAndThenTheViewRests) {
    const auto label = addLabel();
    auto picture = drawAfter(200ms);
    EXPECT_NEAR(opacityAt(picture, 64, 64), 0.5, 0.05);
    EXPECT_NEAR(opacityAt(picture, 64, 90), 0.5, 0.05);
    EXPECT_NEAR(settle().count(), 200, 35);
    EXPECT_TRUE(onlyAreaIs(surface().read(), {44, 44, 40, 40}, kRed));

    labels->clear();
    poi().removeLabel(label);
    picture = drawAfter(200ms);
    EXPECT_NEAR(opacityAt(picture, 64, 64), 0.5, 0.05);
    EXPECT_NEAR(opacityAt(picture, 64, 90), 0.5, 0.05);
    EXPECT_NEAR(settle().count(), 200, 35);
    EXPECT_EQ(surface().read().count(kWhite, 0), 128 * 128);
}

TEST_F(LabelTransitions, FadeInEndsAtTheLabelsOwnOpacityAndCanBeSkippedOrHurried) {
    const auto label = addLabel();
    label->setData({.alpha = 0.5f});
    label->skipEntrance();
    EXPECT_LE(settle(), 2 * kFrameTime);
    EXPECT_NEAR(opacityAt(draw(), 64, 64), 0.5, 0.01);

    label->setEntrance(true);
    label->getIcon().getTransition().entrance->setDruation(1600);
    // Opacity rises towards 1 over 1600 milliseconds but stops at the label's own 0.5, after 0.5 *
    // 1600 = 800.
    EXPECT_NEAR(settle().count(), 800, 35);
}

TEST_F(LabelTransitions, ScalingGrowsFromAndShrinksToThreeTenths) {
    const auto label = addLabel({TransitionType::Scale, TransitionType::Scale});
    const auto iconWidth = [](const test::Picture& picture) {
        return 128 - picture.cropped({0, 64, 128, 1}).count(kWhite);
    };
    EXPECT_NEAR(iconWidth(draw()), 13, 2);
    settle();
    EXPECT_EQ(iconWidth(draw()), 40);

    poi().setVisible(false);
    // The width shrinks at the rate of a 400 millisecond run: 40 * (1 - 160 / 400) = 24.
    EXPECT_NEAR(iconWidth(drawAfter(160ms)), 24, 2);
    settle();
    EXPECT_EQ(iconWidth(draw()), 0);
}

TEST_F(LabelTransitions, ALabelThatGrewInFadesOutAtItsFullSize) {
    addLabel({TransitionType::Scale, TransitionType::Fade});
    settle();

    poi().setVisible(false);
    const auto picture = drawAfter(200ms);
    EXPECT_EQ(128 - picture.cropped({0, 64, 128, 1}).count(kWhite), 40);
    EXPECT_NEAR(opacityAt(picture, 64, 64), 0.5, 0.05);
}

TEST_F(LabelTransitions, LabelsOfARemovedTileFadeOutWithTheirBadgesAndMoveWithTheMap) {
    {
        const auto label = addLabel();
        label->getIcon().addDecoration(factory::LabelFactory::CreatePointDecoration(
            {.image = block(8, 8, kBlue), .offset = {20, -20}}));
        settle();
        labels->clear();
        // The container names the label under poi. The scope then drops the test's own reference,
        // so the manager has to keep what fades next.
        labels->manager().exitShape(
            scene::LabelsContainerBase(std::make_shared<Labels>(Labels{{label}, {{"poi", 0, 1}}})));
    }
    test::lookDown(view(), {30, 0, 0});
    const auto picture = drawAfter(200ms);
    EXPECT_NEAR(opacityAt(picture, 20, 64), 0.5, 0.05);
    EXPECT_NEAR(opacityAt(picture, 58, 48), 0.5, 0.05);
    // x = 70 lies within the icon's old span of 44 to 84 and x = 20 outside it, so the fading
    // label has followed the map.
    EXPECT_TRUE(pixelIs(picture, 70, 64, kWhite));

    labels->manager().clearAllTransitionLabels();
    EXPECT_EQ(draw().count(kWhite), 128 * 128);
}

TEST_F(LabelTransitions, HiddenPolicyFadesOutAndPlaysTheEntranceAgain) {
    addLabel();
    settle();
    poi().setVisible(false);
    EXPECT_NEAR(opacityAt(drawAfter(100ms), 64, 64), 0.75, 0.05);
    settle();
    poi().setVisible(true);
    EXPECT_NEAR(opacityAt(drawAfter(100ms), 64, 64), 0.25, 0.05);
}

TEST_F(LabelTransitions, TextThatMovesFadesWhereItStood) {
    addLabel();
    settle();
    blockAt({100, 90});
    const auto picture = drawAfter(200ms);
    EXPECT_NEAR(opacityAt(picture, 64, 90), 0.5, 0.05);
    // The new place shows the text at full strength at once; the fade plays at the old one.
    EXPECT_TRUE(pixelIs(picture, 64, 38, kBlue));
}

TEST_F(LabelTransitions, TextLeavesNoTraceWhereItNeverStood) {
    addLabel({TransitionType::None, TransitionType::Fade});
    blockAt({100, 90});
    // The block wins the lower place before the first frame, so there is no text there to fade
    // out.
    const auto picture = draw();
    EXPECT_TRUE(pixelIs(picture, 64, 38, kBlue));
    EXPECT_TRUE(pixelIs(picture, 64, 90, kWhite));
}

TEST_F(LabelTransitions, TextAloneFadesOutAndInWhenIconsGoFirst) {
    labels->addPolicy({.id = "poi",
                       .competitionType = CompetitionType::All,
                       .competitionUnit = CompetitionUnit::IconFirst});
    const auto label = addLabel();
    // With Top taken away the text has nowhere to go, so it must vanish while the icon stays.
    label->getText().setLayouts({LayoutType::Bottom});
    settle();

    blockAt({100, 90});
    const auto picture = drawAfter(100ms);
    EXPECT_NEAR(opacityAt(picture, 64, 90), 0.75, 0.05);
    EXPECT_TRUE(pixelIs(picture, 64, 64, kRed));
    settle();

    labels->clear();
    labels->add("poi", label);
    EXPECT_NEAR(opacityAt(drawAfter(100ms), 64, 90), 0.25, 0.05);
}

TEST_F(LabelTransitions, UnknownTypeIsRefused) {
    EXPECT_THROW((void)labels->manager().getIconTransition({.entrance = TransitionType{3}}),
                 std::out_of_range);
}

}  // namespace
}  // namespace zarvo::geometry::label
