/*
 * Puts info windows on a layer and follows a map point to the pixels where the body is drawn,
 * through camera changes, timed moves and drop animations. The fixture's camera looks straight
 * down at the world origin, so most expected pixels can be worked out as offsets from the view's
 * centre at (128, 128). Time advances only through the fixture's frames, which makes half-way
 * states checkable. Drop animations change where a window is drawn and leave its own position
 * alone, so the tests read the two separately.
 */
#include <chrono>
#include <cmath>

#include <gmock/gmock.h>

#include "tests/gui/WidgetLayerTest.h"
#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/gui/InfoWindowLayer.h"
#include "zarvo/gui/builder/GuiComponentData.h"
#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui {
namespace {

using std::chrono::milliseconds;
using test::areaIs;
using test::kRed;

const image::Color kBackground{0xF3F0EAFF};

class InfoWindows : public WidgetLayerTest<InfoWindowLayer> {
protected:
    explicit InfoWindows(float displayScale = 1.0F)
        : WidgetLayerTest({.name = "test_info_windows", .zOrder = 1000}, displayScale) {
        // With this camera one world unit covers one pixel and the origin falls on (128, 128); the
        // pixel numbers in the tests depend on it.
        test::lookDown(view(), {});
    }

    /// A red 40 by 20 body whose bottom centre stands 10 pixels above the anchor.
    static InfoWindowData bubble(const std::string& name, const Vector3d& position) {
        auto body = std::make_shared<builder::BitmapData>();
        body->id = "body";
        body->image = component::MakeFilledBitmap(40, 20, kRed);
        body->origin = {Vertical::Bottom, Horizontal::Center};
        // Screen y runs down, so the negative offset lifts the body. The gap of 10 pixels between
        // body and anchor must stay background.
        return {.name = name, .body = body, .bodyOffset = {0, -10}, .position = position};
    }
};

TEST_F(InfoWindows, KeepTheirSizeAndTheirMapPointThroughPanAndZoom) {
    const auto window = layer->addInfoWindow(bubble("shop", {30, 0, 0}));
    window->show();
    // The anchor (30, 0) is at (158, 128); the body spans 138 to 178 and 98 to 118.
    auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {140, 100, 36, 16}, kRed));
    EXPECT_TRUE(areaIs(picture, {140, 120, 36, 6}, kBackground));

    // Panning by 20 moves the anchor from x 158 to 138, and the body, still 40 wide, to 118 to
    // 158.
    test::lookDown(view(), {20, 0, 0});
    EXPECT_TRUE(areaIs(draw(), {120, 100, 36, 16}, kRed));
    // The last argument of 2.0 halves the distance on screen: the anchor is at 128 + 30 / 2 = 143
    // and the body spans 123 to 163. The probes at 122 and 166 show that the body itself did not
    // scale.
    test::lookDown(view(), {0, 0, 0}, 2.0);
    picture = draw();
    EXPECT_TRUE(areaIs(picture, {125, 100, 36, 16}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 122, 110, kBackground));
    EXPECT_TRUE(test::pixelIs(picture, 166, 110, kBackground));
    EXPECT_EQ(window->getViewSize(), (base::toolkit::SizeT<unsigned int>{40U, 20U}));
}

TEST_F(InfoWindows, LandOnWholePixelsWhereverTheirPointProjects) {
    // A 9 by 7 body with a red top row, a green bottom row and a white left column.
    auto image = component::MakeFilledBitmap(9, 7, test::kBlue);
    image->fillColor(kRed, {0, 0, 9, 1});
    image->fillColor(test::kGreen, {0, 6, 9, 1});
    // The column leaves out both corners, so the rows keep their full width of 9 and the column
    // measures 5.
    image->fillColor(test::kWhite, {0, 1, 1, 5});
    // Unrounded, the left edge would be 128 + 30.4 - 4.5 = 153.9 and the bottom edge 128 + 0.3 -
    // 10 = 118.3, so neither axis falls on a whole pixel by itself.
    InfoWindowData data = bubble("shop", {30.4, -0.3, 0});
    std::static_pointer_cast<builder::BitmapData>(data.body)->image = image;
    layer->addInfoWindow(data)->show();
    // Blended with its neighbours, no pixel would keep the colour of its row or column.
    const auto picture = draw();
    for (const auto& [color, width, height] :
         {std::tuple{kRed, 9, 1}, {test::kGreen, 9, 1}, {test::kWhite, 1, 5}}) {
        const auto bounds = picture.boundsOf(color, 8);
        ASSERT_TRUE(bounds) << test::savePicture(picture);
        EXPECT_EQ(bounds->width, width) << test::savePicture(picture);
        EXPECT_EQ(bounds->height, height) << test::savePicture(picture);
    }
}

TEST_F(InfoWindows, MoveLinearlyAndReportTheEnd) {
    const auto window = layer->addInfoWindow(bubble("shop", {0, 0, 0}));
    window->show();
    window->moveAt({60, 0, 0}, 1000);
    runFor(milliseconds(500));
    // Half the duration gives half the way. The tolerance leaves room for time advancing in whole
    // frames.
    EXPECT_NEAR(window->getPosition().x, 30.0, 3.0);
    EXPECT_TRUE(clicks.empty());
    // This brings the total to 1100 ms, past the end of the move. The position must then be
    // exactly the target, and one event must have been reported.
    runFor(milliseconds(600));
    EXPECT_EQ(window->getPosition(), Vector3d(60, 0, 0));
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0].type, static_cast<std::uint32_t>(event::GuiEventType::Moved));
    EXPECT_EQ(clicks[0].gui, "shop");
    EXPECT_EQ(clicks[0].position, Vector3d(60, 0, 0));
    EXPECT_TRUE(areaIs(draw(), {170, 100, 36, 16}, kRed));
}

TEST_F(InfoWindows, SettingThePositionStopsAMove) {
    const auto window = layer->addInfoWindow(bubble("shop", {0, 0, 0}));
    window->show();
    window->moveAt({60, 0, 0}, 1000);
    runFor(milliseconds(200));
    window->setPosition({-40, 0, 0});
    // Runs past the moment when the move would have ended, so a move that was still alive would
    // show up as a changed position or as an event.
    runFor(milliseconds(1000));
    EXPECT_EQ(window->getPosition(), Vector3d(-40, 0, 0));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InfoWindows, ANameIsUniqueAndAnUnknownOneGivesThePlaceholder) {
    const auto first = layer->addInfoWindow(bubble("shop", {0, 0, 0}));
    // A second window under a taken name is not created; the caller gets the one already there.
    EXPECT_EQ(layer->addInfoWindow(bubble("shop", {50, 0, 0})), first);
    // An unknown name still yields an object that can be called without a null check, and it holds
    // no components.
    EXPECT_EQ(layer->getInfoWindow("nothing")->getId(), "");
    EXPECT_EQ(layer->getInfoWindow("nothing")->findComponent("body"), nullptr);
    EXPECT_EQ(layer->getInfoWindow("shop"), first);
    layer->removeInfoWindow("shop");
    EXPECT_NE(layer->getInfoWindow("shop"), first);
}

TEST_F(InfoWindows, ADisabledLayerDrawsNoWindowUntilEnabledAgain) {
    layer->addInfoWindow(bubble("shop", {30, 0, 0}))->show();
    EXPECT_TRUE(areaIs(draw(), {140, 100, 36, 16}, kRed));
    layer->disable();
    EXPECT_TRUE(areaIs(draw(), {140, 100, 36, 16}, kBackground));
    // Enabling the layer is enough: the window's own shown flag outlasts the disabled time, so
    // show is not called again.
    layer->enable();
    EXPECT_TRUE(areaIs(draw(), {140, 100, 36, 16}, kRed));
}

TEST_F(InfoWindows, AWindowWithoutABodyOrTailDrawsNothing) {
    const auto window = layer->addInfoWindow({.name = "empty"});
    window->show();
    // The window's position is left at its default; the area checked surrounds the centre of the
    // view.
    EXPECT_TRUE(areaIs(draw(), {100, 100, 56, 56}, kBackground));
}

}  // namespace
}  // namespace zarvo::app::api::gui

#include "zarvo/gui/InfoWindowAnimators.h"

namespace zarvo::app::api::gui {
namespace {

TEST_F(InfoWindows, DropIntoPlaceAndForgetTheirWindowsAfterwards) {
    InfoWindowDropAnimator drop(engine().get(), &view(),
                                {.id = "drop",
                                 .pixelHeight = 100,
                                 .interpolation = {.duration = 500, .repeat = 1},
                                 .hideAtStop = false});
    drop.initialize();
    drop.enable();
    const auto window = layer->addInfoWindow(bubble("shop", {0, 0, 0}));
    drop.addInfoWindow(window);
    drop.start();
    // The test has not shown the window itself; starting the animator does that.
    EXPECT_TRUE(window->isShow());
    // Screen y runs down, world y up: 100 pixels up the screen is 100 units north.
    EXPECT_NEAR(window->getDrawnPosition().y, 100.0, 1.0);
    EXPECT_EQ(window->getPosition(), Vector3d(0, 0, 0)) << "only where it is drawn is lifted";
    runFor(milliseconds(250));
    EXPECT_NEAR(window->getDrawnPosition().y, 50.0, 5.0);
    // Together with the 250 ms before, this passes the duration of 500 ms, so the single run ends
    // by itself.
    runFor(milliseconds(300));
    EXPECT_FALSE(drop.isStart());
    EXPECT_NEAR(window->getDrawnPosition().y, 0.0, 1e-6);

    // Windows are added anew for every play, and a cleared one leaves nothing behind.
    const auto other = layer->addInfoWindow(bubble("cafe", {50, 0, 0}));
    // The window is added and cleared before the next start, so that play involves only the other
    // window. Stopping at once must leave both at their own positions.
    drop.addInfoWindow(window);
    drop.clearInfoWindows();
    drop.addInfoWindow(other);
    drop.start();
    drop.stop();
    EXPECT_EQ(other->getPosition(), Vector3d(50, 0, 0));
    EXPECT_EQ(window->getPosition(), Vector3d(0, 0, 0));
    drop.release();
}

TEST_F(InfoWindows, DropFromAboveTheHorizonWhereTheyAreDrawn) {
    // Tilted 80 degrees, the horizon crosses the view some 90 pixels from its top.
    auto& camera = *view().getSceneManager()->getCamera();
    const double tilt = 80 * math::DegToRad;
    // The camera stands 500 units from the origin, 80 degrees away from straight above, with world
    // z as its up direction.
    camera.lookAt({0, -500 * std::sin(tilt), 500 * std::cos(tilt)}, {}, {0, 0, 1});
    camera.updateTransform();
    const Vector2d anchor(128, 200);
    // Works backwards from a chosen pixel to the ground point below it, so the expected screen
    // position is known in advance.
    const Vector3d place = view().getViewPosition(anchor);
    InfoWindowDropAnimator drop(engine().get(), &view(),
                                {.id = "drop",
                                 .pixelHeight = 150,
                                 .interpolation = {.duration = 1000, .repeat = 1},
                                 .hideAtStop = false});
    drop.initialize();
    drop.enable();
    const auto window = layer->addInfoWindow(bubble("shop", place));
    drop.addInfoWindow(window);
    drop.start();
    // Precondition of the test: the start of the drop, at screen y 200 - 150 = 50, has no ground
    // point. The lift therefore cannot be checked as a map position and is measured in the picture
    // instead.
    ASSERT_FALSE(view().findViewPosition(anchor - Vector2d(0, 150))) << "no ground up there";

    // The body's bottom stands 10 pixels above the lifted point, all the way down; a frame's
    // drawing moves the clock by one frame time.
    for (const int elapsed : {0, 200, 400, 600, 800}) {
        // Drawing adds one frame time itself, so it is taken off here and each round advances the
        // clock by exactly 200 ms.
        if (elapsed > 0) frame(milliseconds(200) - kFrameTime);
        const auto picture = draw();
        // At 200 ms the lift is 150 * 0.8 = 120 pixels, less the share of the one frame that
        // drawing added. The body's bottom is then expected near 200 - 120 - 10 = 70.
        const double lift = 150.0 * (1000 - elapsed - kFrameTime.count()) / 1000;
        const auto body = picture.boundsOf(kRed);
        ASSERT_TRUE(body) << "at " << elapsed << " ms";
        EXPECT_NEAR(body->y + body->height, anchor.y - lift - 10, 1) << "at " << elapsed << " ms";
        EXPECT_NEAR(body->x + body->width / 2.0, anchor.x, 1) << "at " << elapsed << " ms";
    }
    runFor(milliseconds(300));
    EXPECT_FALSE(drop.isStart());
    EXPECT_EQ(window->getPosition(), place);
    drop.release();
}

// Runs the same fixture at a display scale of 2, under which heights given in pixels are doubled.
class DenseInfoWindows : public InfoWindows {
protected:
    DenseInfoWindows() : InfoWindows(2.0F) {}
};

TEST_F(DenseInfoWindows, DropFromTheirHeightTimesTheDisplayScale) {
    const auto window = layer->addInfoWindow(bubble("shop", {0, 0, 0}));
    // The record's own height is 500 pixels.
    for (const auto& [data, top] :
         {std::pair{InfoWindowDropAnimationData{.pixelHeight = 100}, 200.0},
          std::pair{InfoWindowDropAnimationData{}, 1000.0}}) {
        InfoWindowDropAnimator drop(engine().get(), &view(), data);
        drop.initialize();
        drop.enable();
        drop.addInfoWindow(window);
        drop.start();
        EXPECT_NEAR(window->getDrawnPosition().y, top, 1.0);
        // Half the height after 250 ms ties this check to the record's own duration as well, since
        // the data sets none.
        runFor(milliseconds(250));
        EXPECT_NEAR(window->getDrawnPosition().y, top / 2, top / 20);
        drop.stop();
        EXPECT_EQ(window->getDrawnPosition(), Vector3d(0, 0, 0));
        drop.release();
    }
}

}  // namespace
}  // namespace zarvo::app::api::gui
