/*
 * Checks the compass and the scale bar of the system layer on a live map view. The tests turn,
 * zoom or touch the map, let time run so that animations and camera changes take effect, and then
 * compare the widgets' state, their pixels and the camera. Expected pixel positions follow from
 * the 256 by 256 view and the widgets' margin of 25 pixels, so a change of size, margin or display
 * scale moves them all.
 */
#include <chrono>
#include <numbers>

#include <gmock/gmock.h>

#include "tests/gui/WidgetLayerTest.h"
#include "tests/support/Fingers.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/gui/SystemGuiLayer.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::gui {
namespace {

using std::chrono::milliseconds;
using testing::ElementsAre;

const image::Color kNeedle{0xE5483BFF};

class SystemWidgets : public WidgetLayerTest<SystemGuiLayer> {
protected:
    // Every test starts from a camera set here, before its own first step.
    SystemWidgets() : WidgetLayerTest({.name = "test_system_widgets", .zOrder = 10000}) {
        test::lookDown(view(), {});
    }

    // The map's own turn in radians, read from the camera and not from the compass, so that it
    // shows what a tap did to the map.
    double roll() { return view().getSceneManager()->getCamera()->getEulerOrientation().roll; }

    test::Fingers fingers{*this};
};

TEST_F(SystemWidgets, PassOnTheirZOrderOnlyWhenItIsSet) {
    const auto compass = layer->getCompass();
    const auto scaleBar = layer->getScaleBar();
    compass->show();
    scaleBar->show();
    // The widget reports 1000 from the start while its panel stays at 0: the default is not handed
    // down, and only a call of setZOrder reaches the panel.
    EXPECT_EQ(compass->getZOrder(), 1000);
    EXPECT_EQ(scaleBar->getZOrder(), 1000);
    EXPECT_EQ(compass->getPanel()->getZOrder(), 0);
    EXPECT_EQ(scaleBar->getPanel()->getZOrder(), 0);
    compass->setZOrder(8);
    scaleBar->setZOrder(9);
    EXPECT_EQ(compass->getPanel()->getZOrder(), 8);
    EXPECT_EQ(scaleBar->getPanel()->getZOrder(), 9);
}

// At dp 1 the 80 pixel dial stands 25 from the top and the right: its centre is (191, 65).
TEST_F(SystemWidgets, TheCompassTurnsAgainstTheMapAndATapRestoresNorth) {
    const auto compass = layer->getCompass();
    EXPECT_EQ(layer->getCompass(), compass);
    compass->show();
    auto picture = draw();
    // The needle is looked for 20 pixels above the dial's centre: 65 - 20 = 45.
    EXPECT_TRUE(test::pixelIs(picture, 191, 45, kNeedle, 12));

    manager<MapCameraManager>().jumpAt(EulerAngled(0, 0, std::numbers::pi / 2), false);
    runFor(milliseconds(50));
    picture = draw();
    EXPECT_FALSE(test::isNear(picture.at(191, 45), kNeedle, 12));
    // After a quarter turn the needle lies level, 20 pixels to one side: 191 - 20 = 171 or 191 +
    // 20 = 211. Exactly one side may show it; which one is left to the next test.
    const bool left = test::isNear(picture.at(171, 65), kNeedle, 12);
    const bool right = test::isNear(picture.at(211, 65), kNeedle, 12);
    EXPECT_TRUE(left != right);

    fingers.tap({191, 65});
    // Two seconds are enough for the turn back to north to end; the roll is then compared to
    // within a millionth.
    runFor(milliseconds(2000));
    EXPECT_THAT(takeClicks(), ElementsAre(testing::StartsWith(std::string(Compass::kId) + "/")));
    EXPECT_NEAR(roll(), 0.0, 1e-6);
    EXPECT_TRUE(test::pixelIs(draw(), 191, 45, kNeedle, 12));
}

TEST_F(SystemWidgets, TheCompassShowsTheHeadingOfAnAlreadyTurnedCameraAtOnce) {
    // The needle points to map north on the screen.
    const auto needleTowardsNorth = [this] {
        // The direction comes from the view's own projection: the ground point under the camera
        // and one 100 units further along y are projected, and their difference is cut to 20
        // pixels. If north points left on the screen, the result is (191 - 20, 65) = (171, 65).
        const Vector3d center = view().getSceneManager()->getCamera()->getPosition();
        const Vector2d from = view().project2d({center.x, center.y, 0});
        const Vector2d north = view().project2d({center.x, center.y + 100.0, 0});
        const Vector2d towards = (north - from).normalizedCopy() * 20.0;
        return Vector2d{191.0 + towards.x, 65.0 + towards.y};
    };
    manager<MapCameraManager>().jumpAt(EulerAngled(0, 0, std::numbers::pi / 2), false);
    runFor(milliseconds(50));
    // The compass is first asked for after the camera has turned, so it cannot rely on being told
    // of the change and must take the heading as it stands.
    const auto compass = layer->getCompass();
    compass->show();
    auto needle = needleTowardsNorth();
    // Guards the test itself: unless the needle is well off the vertical, a compass that ignored
    // the turn would pass too.
    ASSERT_GT(std::abs(needle.x - 191.0), 15.0);
    auto picture = draw();
    EXPECT_TRUE(test::pixelIs(picture, static_cast<int>(std::lround(needle.x)),
                              static_cast<int>(std::lround(needle.y)), kNeedle, 12));
    EXPECT_FALSE(test::pixelIs(picture, 191, 45, kNeedle, 12));

    // Turned further while hidden.
    compass->hide();
    manager<MapCameraManager>().jumpAt(EulerAngled(0, 0, -std::numbers::pi / 2), false);
    runFor(milliseconds(50));
    compass->show();
    // Worked out again, since the camera now faces the opposite way from the first turn.
    needle = needleTowardsNorth();
    picture = draw();
    EXPECT_TRUE(test::pixelIs(picture, static_cast<int>(std::lround(needle.x)),
                              static_cast<int>(std::lround(needle.y)), kNeedle, 12));
}

TEST_F(SystemWidgets, ACompassThatKeepsTheMapTurnedStillReportsItsTap) {
    const auto compass = layer->getCompass();
    compass->setBackToNorthOnClick(false);
    compass->show();
    // Half a radian is far enough from zero that any turn back within the second that follows
    // would show in the roll.
    manager<MapCameraManager>().jumpAt(EulerAngled(0, 0, 0.5), false);
    (void)draw();
    fingers.tap({191, 65});
    runFor(milliseconds(1000));
    EXPECT_THAT(takeClicks(), ElementsAre(testing::StartsWith(std::string(Compass::kId) + "/")));
    EXPECT_NEAR(roll(), 0.5, 1e-6);
}

TEST(ScaleBarLengths, AreRoundAndLabelled) {
    struct Case {
        double raw;
        std::uint32_t length;
        const char* label;
    };
    // The length is the largest round step that does not exceed the raw value, so the bar never
    // claims more than was asked: 260 gives 250, and 30 stays 30. Steps are not evenly spread,
    // which is why 50 still gives 30 and 5 gives 1. From 1000 on the label is in kilometres, with
    // a decimal where needed, as in 1.5km.
    for (const Case& c : std::vector<Case>{{37, 30, "30m"},
                                           {30, 30, "30m"},
                                           {50, 30, "30m"},
                                           {100, 100, "100m"},
                                           {129, 100, "100m"},
                                           {260, 250, "250m"},
                                           {4, 1, "1m"},
                                           {5, 1, "1m"},
                                           {1200, 1000, "1km"},
                                           {1500, 1500, "1.5km"},
                                           {2600, 2500, "2.5km"}}) {
        const auto [length, label] = ScaleBarGui::RoundLength(c.raw);
        EXPECT_EQ(length, c.length) << c.raw;
        EXPECT_EQ(label, c.label) << c.raw;
    }
}

TEST_F(SystemWidgets, TheScaleBarSpansItsLabelledLength) {
    const auto bar = layer->getScaleBar();
    // With the fading off the bar stays fully opaque, which the pixel colours below depend on.
    bar->setAutoDisappear(false);
    bar->show();
    // The three scales make the bar take different lengths, in metres and in pixels. On each,
    // pixels times units per pixel must match the label to within 2 %.
    for (const double unitsPerPixel : {1.0, 4.0, 30.0}) {
        test::lookDown(view(), {}, unitsPerPixel);
        runFor(milliseconds(50));
        const auto& panel = *bar->getPanel();
        // One map unit is one metre here.
        EXPECT_NEAR(panel.getPixelLength() * unitsPerPixel, panel.getLength(),
                    panel.getLength() * 0.02)
            << unitsPerPixel << " " << panel.getLabelText();
        EXPECT_EQ(bar->getAlpha(), 1.0F);
        // The bar's line runs unbroken from end to end, 25 pixels from the bottom right, however
        // far its body stretches.
        const auto picture = draw();
        // The view is square and the margin is the same on both sides, so 231 is the right edge
        // and the bottom edge alike, and right - 4 = 227 serves as the row of the line. For a bar
        // of 100 pixels, left is 131 and the columns 133 to 229 are checked.
        const int right = 256 - 25;
        const int left = right - static_cast<int>(std::lround(panel.getPixelLength()));
        for (int x = left + 2; x < right - 1; ++x) {
            ASSERT_TRUE(test::pixelIs(picture, x, right - 4, image::Color{0x121212FF}, 12))
                << unitsPerPixel << " " << x << " of " << left << " to " << right;
        }
        // Two pixels before the left end there must be no line, or a bar drawn too long would
        // pass.
        EXPECT_FALSE(test::pixelIs(picture, left - 2, right - 4, image::Color{0x121212FF}, 12));
    }
}

TEST_F(SystemWidgets, TheScaleBarFadesInOnZoomStaysAndFadesOut) {
    // The fixture switches gestures off, and the drag and the pinch below need them.
    manager<MapMultitouchNavigationManager>().enableAllGestures();
    const auto bar = layer->getScaleBar();
    bar->show();
    // Shown, it comes up once for the first height it sees, and then goes.
    runFor(milliseconds(100));
    EXPECT_EQ(bar->getState(), ScaleBar::State::FadingIn);
    // Long enough for the whole cycle, whose parts are timed one by one after the pinch below:
    // 1100 + 5100 + 1100 = 7300 ms.
    runFor(milliseconds(7500));
    EXPECT_EQ(bar->getAlpha(), 0.0F);
    EXPECT_EQ(bar->getState(), ScaleBar::State::Hidden);

    // A drag moves the map without changing its scale, so the bar must stay hidden.
    fingers.drag({60, 60}, {120, 120});
    runFor(milliseconds(500));
    EXPECT_EQ(bar->getState(), ScaleBar::State::Hidden);

    // The pinch changes the scale and starts the cycle. Each wait ends a little after a change of
    // state is due: fully visible by 1100 ms, fading by 6200 ms and gone by 7300 ms.
    fingers.pinch({128, 128}, 40, 80);
    runFor(milliseconds(1100));
    EXPECT_EQ(bar->getState(), ScaleBar::State::Visible);
    EXPECT_EQ(bar->getAlpha(), 1.0F);
    runFor(milliseconds(5100));
    EXPECT_EQ(bar->getState(), ScaleBar::State::FadingOut);
    runFor(milliseconds(1100));
    EXPECT_EQ(bar->getState(), ScaleBar::State::Hidden);
    EXPECT_EQ(bar->getAlpha(), 0.0F);
}

}  // namespace
}  // namespace zarvo::app::api::gui
