/*
 * Builds GUI widgets on a test host, lets the map settle, and judges the result by the colours
 * found in the picture. Solid and framed images in pure colours stand in for real artwork, so a
 * widget's place and size can be read from the bounds of its colour. Positions and taps are given
 * in points while pictures are measured in pixels, so most expectations convert by the screen
 * scale, which is 2 unless a fixture sets another. Tests that expect a complaint open a log
 * capture before the step that causes it and count the lines. Animations, fades and glides are
 * stepped by running the host for a set time, and handlers append to local vectors that are
 * compared at the end.
 */
#include <cmath>
#include <numbers>
#include <tuple>

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include "tests/support/GLSurface.h"
#include "tests/support/HostTest.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;
using testing::ElementsAre;

namespace zarvo::test {
namespace {

constexpr MapPoint kPlace{127.0, 37.5};
/// Widget sizes are pixels at 2 pixels a point, which the test's screen has.
constexpr int kSide = 40;

// Four bytes are written for each of the width times height pixels, so the buffer has the size
// that fromRGBA is told, and its result is dereferenced without a check.
UIImage solid(int width, int height, image::Color color) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(),
                    {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()});
    }
    return *UIImage::fromRGBA(width, height, rgba);
}

UIImage solid(int side, image::Color color) {
    return solid(side, side, color);
}

/// A square of `fill` inside a `border` pixels wide frame of `frame`.
UIImage framed(int side, int border, image::Color frame, image::Color fill) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // With a side of 24 and a border of 4, columns and rows 0 to 3 and 20 to 23 are frame
            // and 4 to 19 are fill.
            const bool edge = x < border || y < border || x >= side - border || y >= side - border;
            const auto color = edge ? frame : fill;
            rgba.insert(rgba.end(),
                        {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()});
        }
    }
    return *UIImage::fromRGBA(side, side, rgba);
}

// Gives "452,432 40x40" for a square at column 452 and row 432; it serves the failure messages.
std::string text(const Picture::Rect& rect) {
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
           std::to_string(rect.width) + "x" + std::to_string(rect.height);
}

// Starts with the camera level and unturned over kPlace at level 15, so that kPlace lies in the
// middle of the view and a widget with the default origin covers it.
class HostWidgets : public HostTest {
protected:
    HostWidgets() {
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        settle();
        guis = map().getGuiManager();
    }

    // Settles the map before it looks, so a change made just before the call is in the picture. To
    // look for a second colour in the same frame, tests ask picture() afterwards. A missing colour
    // also writes the picture to disk, even where the test expects it to be missing.
    std::optional<Picture::Rect> drawn(image::Color color) {
        const auto& frame = settle();
        const auto bounds = frame.boundsOf(color);
        if (!bounds) frame.writePng("/tmp/w13_widget.png");
        return bounds;
    }

    /// A place half a view to the right of the view's right edge.
    MapPoint placeFar() {
        // The step is the longitude from the middle to the right edge, and twice that lies half a
        // view beyond. With the middle at 128 points and the edge at 255, the place falls at about
        // 382. This needs a level, unturned camera, where longitude grows evenly with x.
        const CGPoint centre = pointOf(kPlace);
        const MapPoint edge = map().getPosition({255, centre.y});
        const auto step = edge.wgsCoord().longitude - kPlace.wgsCoord().longitude;
        return MapPoint{kPlace.wgsCoord().longitude + 2 * step, kPlace.wgsCoord().latitude};
    }

    std::shared_ptr<GuiManager> guis;
};

TEST_F(HostWidgets, ASpriteOfMoreImagesThanOneWidgetCanDrawLeavesTheRestOutAndSaysSo) {
    // 16,384 quads is what 16-bit indices can name; the red square comes after them.
    const LogCapture log;
    const auto sprite = SpriteGui::create("crowd");
    const UIImage dot = solid(1, kBlue);
    // 16,400 dots already pass the limit of 16,384, so the red square added last cannot be among
    // the quads that are drawn.
    for (int i = 0; i < 16400; ++i) {
        const auto image = GuiImage::create("dot" + std::to_string(i));
        image->setImage(dot);
        sprite->addChild(image);
    }
    const auto last = GuiImage::create("last");
    last->setImage(solid(kSide, kRed));
    sprite->addChild(last);
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    EXPECT_FALSE(settle().boundsOf(kRed));
    // The 16,401 images make up all but one of the 16,402 quads. The log names the sprite with
    // "sg_" before its own name.
    EXPECT_EQ(log.count("widget sg_crowd has 16402 quads, and a widget draws at most 16384"), 1);
}

TEST_F(HostWidgets, SpriteButtonLandsAtItsCornerAndItsTapsReachTheHostWhileShown) {
    const auto sprite = SpriteGui::create("zoom");
    const auto button = GuiButton::create("plus");
    button->setImage(solid(kSide, kRed));
    button->setImageSize({kSide, kSide});
    sprite->addChild(button);
    sprite->setOrigin({VerticalAlign::bottom, HorizontalAlign::right});
    sprite->setPosition({10, 20});
    guis->spriteGuiLayer()->addSpriteGui(sprite);

    // 10 by 20 points in from the bottom right corner of a 512-pixel picture.
    const auto bounds = drawn(kRed);
    // 10 points are 20 pixels and 20 points are 40, so the square is due at column 512 - 20 - 40 =
    // 452 and row 512 - 40 - 40 = 432.
    ASSERT_TRUE(bounds);
    // Columns land exactly; rows may sit half a pixel low, which blends the first and last.
    EXPECT_EQ(bounds->x, 512 - 20 - kSide) << text(*bounds);
    EXPECT_EQ(bounds->width, kSide) << text(*bounds);
    EXPECT_NEAR(bounds->y, 512 - 40 - kSide, 1) << text(*bounds);
    EXPECT_NEAR(bounds->y + bounds->height, 512 - 40, 1) << text(*bounds);
    EXPECT_TRUE(sprite->isShow());

    std::vector<std::string> taps;
    const auto owner = std::make_shared<int>();
    sprite->addTapEventHandler(owner, [&](const GuiInteractionEventParam& param) {
        EXPECT_EQ(param.gui, sprite);
        taps.push_back(param.guiComponentName.value_or("?"));
    });
    // Bounds are pixels and taps are points, hence the division by 2: column 452 gives (452 + 20)
    // / 2 = 236.
    const CGPoint middle{(bounds->x + kSide / 2) / 2.0, (bounds->y + kSide / 2) / 2.0};
    // Apart, so that no two taps make a double tap.
    const auto apart = [&] { runFor(std::chrono::milliseconds(1000)); };
    tap(middle);
    apart();
    sprite->hide();
    // The picture is settled after hiding, so the tap meets the map as it is drawn without the
    // sprite.
    settle();
    EXPECT_FALSE(sprite->isShow());
    tap(middle);
    apart();
    sprite->show();
    settle();
    tap(middle);

    // The hidden sprite heard nothing; shown again, it hears its taps.
    EXPECT_THAT(taps, ElementsAre("plus", "plus"));
}

TEST_F(HostWidgets, WidgetsWhoseTreesWereToldToHoldThemselvesAreBuiltAsTheyStayed) {
    const LogCapture log;
    const auto sprite = SpriteGui::create("loop");
    const auto list = GuiLayout::create("list");
    const auto card = GuiImage::create("card");
    card->setImage(solid(kSide, kRed));
    card->setImageSize({kSide, kSide});
    // Four of these calls would close a loop and are refused: the list into itself, the list into
    // its own card, the sprite's main layout into the sprite, and below, the body into the layout
    // that it holds. The others build a plain tree.
    list->addChild(list);
    list->addChild(card);
    card->setChild(list);
    sprite->addChild(list);
    sprite->addChild(sprite->main());
    guis->spriteGuiLayer()->addSpriteGui(sprite);

    const auto window = InfoWindow::create("loop");
    const auto body = GuiImage::create("body");
    body->setImage(solid(kSide, kBlue));
    body->setImageSize({kSide, kSide});
    body->setImageStretch({4, 4, 4, 4});
    const auto inside = GuiLayout::create("inside");
    body->setChild(inside);
    inside->addChild(body);
    window->setBody(body);
    window->setPosition(map().getPosition({60, 60}));
    guis->infoWindowLayer()->addInfoWindow(window);

    const auto red = drawn(kRed);
    ASSERT_TRUE(red);
    // The area of exactly one square shows that the card is drawn once, not repeated by a loop.
    EXPECT_EQ(red->width * red->height, kSide * kSide);
    EXPECT_TRUE(drawn(kBlue));
    // One line for each of the four refused calls.
    EXPECT_EQ(log.count("the tree stays as it was"), 4);
    // A name that is not there makes the search visit the whole tree, so it would not come back if
    // a loop had been let in.
    EXPECT_EQ(sprite->getChild("nothing"), nullptr);
    EXPECT_EQ(window->getChild("nothing"), nullptr);
}

TEST_F(HostWidgets, InfoWindowStandsOnItsPointAndFollowsTheCamera) {
    const auto window = InfoWindow::create("shop");
    const auto body = GuiImage::create("body");
    body->setImage(solid(kSide, kBlue));
    body->setImageSize({kSide, kSide});
    body->setImageStretch({4, 4, 4, 4});
    window->setBody(body);
    window->setPosition(kPlace);
    guis->infoWindowLayer()->addInfoWindow(window);

    // The picture is settled first and the point projected afterwards, so both belong to the same
    // camera. The failed assertion inside leaves this lambda alone, and the test goes on.
    const auto standsOn = [&](const MapPoint& place) {
        const auto bounds = drawn(kBlue);
        ASSERT_TRUE(bounds);
        const auto point = pixelOf(place);
        EXPECT_EQ(bounds->width, kSide) << text(*bounds);
        EXPECT_NEAR(bounds->height, kSide, 2) << text(*bounds);
        // Its body stands centred above the point.
        EXPECT_NEAR(bounds->x + bounds->width / 2.0, point.x, 1.5) << text(*bounds);
        EXPECT_NEAR(bounds->y + bounds->height, point.y, 2.5) << text(*bounds);
    };
    standsOn(kPlace);

    // The new target is the place now seen at (100, 90), so kPlace leaves the middle of the view,
    // and the window has to follow it there.
    map().moveCamera(CameraUpdate::makeWithTarget(map().getPosition({100, 90}), 16, 0, 0, map()));
    standsOn(kPlace);
    // A tilted camera neither shrinks it nor moves it off its point.
    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 16, 0.5, 0.6, map()));
    standsOn(kPlace);
    EXPECT_NEAR(map().tiltAngle(), 0.6, 1e-3);
    // Levels the camera again before the glide; the target is still looked up through the tilted
    // camera, as the argument is evaluated before the move.
    map().moveCamera(CameraUpdate::makeWithTarget(map().getPosition({100, 90}), 16, 0, 0, map()));

    // A window that the host moves is reported at the end of its glide.
    std::vector<double> ends;
    const auto owner = std::make_shared<int>();
    window->addMoveEndEventHandler(owner, [&](const GuiMoveEventParam& param) {
        ends.push_back(param.position.wgsCoord().longitude);
    });
    const MapPoint next = map().getPosition({150, 150});
    window->moveAt(next, 200);
    // Twice the glide's 200 ms, so the end has surely been reached when the place is checked.
    runFor(std::chrono::milliseconds(400));
    standsOn(next);
    // One entry means that the steps of the glide are not reported as ends.
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_NEAR(ends.front(), next.wgsCoord().longitude, 1e-6);
}

TEST_F(HostWidgets, AnInfoWindowKeepsItsZOrderThroughARebuild) {
    // Both windows have the same size and the same point, so the upper one covers the lower
    // completely and the lower colour disappears from the picture.
    const auto windowOf = [&](const std::string& name, image::Color color) {
        auto window = InfoWindow::create(name);
        auto body = GuiImage::create("body");
        body->setImage(solid(kSide, color));
        body->setImageStretch({4, 4, 4, 4});
        window->setBody(body);
        window->setPosition(kPlace);
        return window;
    };
    const auto red = windowOf("red", kRed);
    const auto blue = windowOf("blue", kBlue);
    red->setZOrder(1);
    blue->setZOrder(2);
    guis->infoWindowLayer()->addInfoWindow(red);
    guis->infoWindowLayer()->addInfoWindow(blue);
    EXPECT_TRUE(drawn(kBlue));
    // Looks at the frame that drawn() has just settled.
    EXPECT_FALSE(picture().boundsOf(kRed));

    // Rebuilt, the upper window stays on top.
    blue->updateGui();
    EXPECT_TRUE(drawn(kBlue));
    EXPECT_FALSE(picture().boundsOf(kRed));
    // 3 passes blue's 2, so the order is turned round on windows that are already on the map.
    red->setZOrder(3);
    EXPECT_TRUE(drawn(kRed));
    EXPECT_FALSE(picture().boundsOf(kBlue));
}

TEST_F(HostWidgets, AWindowMovedDuringItsDropLandsOnItsNewPoint) {
    // Both ways of moving a window run through the same steps. The call's name also names the
    // window and the animator, so the two cases do not share either.
    struct Case {
        const char* call;
        std::function<void(InfoWindow&, const MapPoint&)> move;
    };
    const Case cases[] = {
        {"setPosition", [](InfoWindow& window, const MapPoint& to) { window.setPosition(to); }},
        {"moveAt", [](InfoWindow& window, const MapPoint& to) { window.moveAt(to, 100); }},
    };
    for (const auto& [call, move] : cases) {
        SCOPED_TRACE(call);
        const auto window = InfoWindow::create(call);
        const auto body = GuiImage::create("body");
        body->setImage(solid(kSide, kBlue));
        body->setImageSize({kSide, kSide});
        body->setImageStretch({4, 4, 4, 4});
        window->setBody(body);
        window->setPosition(kPlace);
        guis->infoWindowLayer()->addInfoWindow(window);
        // The resting bounds are the reference for the later rows and columns, so they are taken
        // before the drop starts.
        const auto resting = drawn(kBlue);
        ASSERT_TRUE(resting);
        const auto animator = guis->addInfoWindowAnimator(
            call, {.pixelHeight = 100, .interpolation = {.duration = 1000}});
        animator->addInfoWindow(window);
        animator->start();
        // Moved a quarter of the way into a drop of 1000 ms, so the window is surely in the air.
        runFor(std::chrono::milliseconds(250));

        const CGPoint centre = pointOf(kPlace);
        // 40 by 30 points are 80 by 60 pixels, the offsets expected below.
        const MapPoint to = map().getPosition({centre.x + 40, centre.y + 30});
        move(*window, to);
        // Leaves 400 ms of the drop gone, and lets the 100 ms glide of moveAt finish, so both
        // calls must show the full sideways offset by now.
        runFor(std::chrono::milliseconds(150));
        ASSERT_TRUE(animator->isStart());
        const auto falling = picture().boundsOf(kBlue);
        ASSERT_TRUE(falling);
        EXPECT_EQ(falling->x, resting->x + 80) << "it falls over its new point";
        // The new landing row is 60 pixels lower than the old one. The window must still be more
        // than 40 pixels above it.
        EXPECT_LT(falling->y, resting->y + 60 - 40) << "and is still in the air";

        // Longer than the 600 ms that are left of the drop.
        runFor(std::chrono::milliseconds(1000));
        EXPECT_FALSE(animator->isStart());
        const auto landed = drawn(kBlue);
        ASSERT_TRUE(landed);
        EXPECT_EQ(landed->x, resting->x + 80);
        EXPECT_EQ(landed->y, resting->y + 60);
        // Both are removed so that the next case finds no other blue window in the picture.
        guis->removeInfoWindowAnimator(call);
        guis->infoWindowLayer()->removeInfoWindow(call);
        settle();
    }
}

TEST_F(HostWidgets, DropAnimatorLetsAWindowFallOntoItsPoint) {
    const auto window = InfoWindow::create("drop");
    const auto body = GuiImage::create("body");
    body->setImage(solid(kSide, kBlue));
    body->setImageSize({kSide, kSide});
    body->setImageStretch({4, 4, 4, 4});
    window->setBody(body);
    window->setPosition(kPlace);
    guis->infoWindowLayer()->addInfoWindow(window);
    const auto resting = drawn(kBlue);
    ASSERT_TRUE(resting);

    const auto animator = guis->addInfoWindowAnimator(
        "fall", {.pixelHeight = 100, .interpolation = {.duration = 1000}});
    ASSERT_TRUE(animator);
    // A second animator of the same name is not made: the first one comes back, and the drop below
    // still starts from 100 points, not 5.
    EXPECT_EQ(guis->addInfoWindowAnimator("fall", {.pixelHeight = 5}), animator);
    animator->addInfoWindow(window);
    animator->start();
    // One frame is drawn before the state is asked for.
    frame();
    EXPECT_TRUE(animator->isStart());
    runFor(std::chrono::milliseconds(200));
    const auto falling = picture().boundsOf(kBlue);
    ASSERT_TRUE(falling);
    // 100 points at 2 pixels a point, most of it still to fall.
    EXPECT_LT(falling->y, resting->y - 40) << text(*falling);

    // 1200 ms have now passed since the start, more than the duration, so the animator has ended
    // by itself.
    runFor(std::chrono::milliseconds(1000));
    EXPECT_FALSE(animator->isStart());
    const auto landed = drawn(kBlue);
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->y, resting->y);

    guis->removeInfoWindowAnimator("fall");
    EXPECT_FALSE(guis->getInfoWindowAnimator("fall"));
    // The test still holds the removed animator, which must answer that it is not running.
    EXPECT_FALSE(animator->isStart());
}

TEST_F(HostWidgets, ShowingWithAutoMoveBringsAWindowIntoViewAndReportsOnce) {
    const auto window = InfoWindow::create("far");
    const auto body = GuiImage::create("body");
    body->setImage(solid(kSide, kBlue));
    body->setImageSize({kSide, kSide});
    body->setImageStretch({4, 4, 4, 4});
    window->setBody(body);
    // Well beyond the right edge of the 256-point view.
    const MapPoint far = placeFar();
    window->setPosition(far);
    guis->infoWindowLayer()->addInfoWindow(window);
    // Hidden right after it is added, so that showWithAutoMove is what makes it visible.
    window->hide();
    EXPECT_FALSE(drawn(kBlue));

    int calls = 0;
    window->showWithAutoMove([&] { ++calls; });
    // Gives the camera time to finish its move before the bounds and the callback are checked.
    runFor(std::chrono::milliseconds(1000));
    const auto bounds = drawn(kBlue);
    ASSERT_TRUE(bounds);
    // The whole width must lie within the 512 pixels of the view, not just a part of the square.
    EXPECT_GE(bounds->x, 0) << text(*bounds);
    EXPECT_LE(bounds->x + bounds->width, 512) << text(*bounds);
    EXPECT_EQ(calls, 1);

    // Already in view: no move, and the callback comes at once.
    const double height = map().cameraHeight();
    window->showWithAutoMove([&] { ++calls; });
    frame();
    frame();
    EXPECT_EQ(calls, 2);
    EXPECT_DOUBLE_EQ(map().cameraHeight(), height);
}

TEST_F(HostWidgets, AnimatedImagePlaysPausesResumesAndReportsItsStates) {
    const auto sprite = SpriteGui::create("spinner");
    const auto frames = GuiAnimatedImage::create("frames");
    frames->addImages({solid(kSide, kRed), solid(kSide, kBlue)});
    frames->setImageSize({kSide, kSide});
    frames->setDuration(100);
    sprite->addChild(frames);
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    // Before it is started, the component shows its first image.
    EXPECT_TRUE(drawn(kRed));

    std::vector<AnimationState> states;
    const auto owner = std::make_shared<int>();
    sprite->addAnimationEventHandler(owner, [&](const GuiAnimationEventParam& param) {
        EXPECT_EQ(param.guiComponentName, "frames");
        states.push_back(param.state);
    });
    // Whether some frame of the next half second shows the colour.
    const auto appears = [&](image::Color color) {
        for (int i = 0; i < 30; ++i) {
            if (frame() && picture().boundsOf(color)) return true;
        }
        return false;
    };

    frames->start();
    EXPECT_TRUE(appears(kBlue));
    EXPECT_TRUE(appears(kRed));
    frames->pause();
    frame();
    // The pause may fall on either image, so the test reads which one is shown and expects the
    // other to stay away until resume.
    const bool pausedOnRed = picture().boundsOf(kRed).has_value();
    EXPECT_FALSE(appears(pausedOnRed ? kBlue : kRed));
    frames->resume();
    EXPECT_TRUE(appears(pausedOnRed ? kBlue : kRed));
    frames->stop();
    // A frame is drawn after the stop before the reported states are compared.
    frame();

    // One event for each call, in the order of the calls; the changes of image between them report
    // nothing here.
    EXPECT_THAT(states, ElementsAre(AnimationState::started, AnimationState::paused,
                                    AnimationState::resumed, AnimationState::stopped));
}

TEST_F(HostWidgets, AnimatedImageOfAHiddenSpriteRestsQuietlyAndPlaysOnWhenShown) {
    const auto sprite = SpriteGui::create("spinner");
    const auto frames = GuiAnimatedImage::create("frames");
    frames->addImages({solid(kSide, kRed), solid(kSide, kBlue)});
    frames->setImageSize({kSide, kSide});
    frames->setDuration(50);
    // With this play count the images must still be changing after the 40 hidden frames, since
    // both colours are looked for again at the end.
    frames->setPlayCount(0);
    sprite->addChild(frames);
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    ASSERT_TRUE(drawn(kRed));
    const auto appears = [&](image::Color color) {
        for (int i = 0; i < 30; ++i) {
            if (frame() && picture().boundsOf(color)) return true;
        }
        return false;
    };
    frames->start();
    ASSERT_TRUE(appears(kBlue));

    // Opened after the start, so that it counts just the lines of the hidden and the shown-again
    // time.
    const LogCapture log;
    sprite->hide();
    constexpr int kHiddenFrames = 40;
    // 40 frames span several changes of the 50 ms images, so the animation has steps to take while
    // nothing of it is visible.
    for (int i = 0; i < kHiddenFrames; ++i) {
        frame();
    }
    // The first operand settles the map and the second looks at that same picture for the other
    // colour.
    EXPECT_FALSE(settle().boundsOf(kRed) || picture().boundsOf(kBlue));
    EXPECT_EQ(log.count("unreachable code"), 0);

    sprite->show();
    EXPECT_TRUE(appears(kRed));
    EXPECT_TRUE(appears(kBlue));
    EXPECT_EQ(log.count("unreachable code"), 0);
}

TEST_F(HostWidgets, ASpriteOrderPastThirtyTwoBitsStaysAboveWithOneLine) {
    const LogCapture log;
    const auto layer = guis->spriteGuiLayer();
    // The high order is 2^31 + 5 = 2147483653. Cut to 32 signed bits it would turn into
    // -2147483643 and sink below the order of 1; held at 2147483647 it stays on top. Both squares
    // share one place, so the upper one hides the other.
    for (const auto& [name, color, zOrder] :
         {std::tuple{"low", kRed, std::int64_t{1}},
          std::tuple{"high", kBlue, (std::int64_t{1} << 31) + 5}}) {
        auto sprite = SpriteGui::create(name);
        auto image = GuiImage::create("square");
        image->setImage(solid(kSide, color));
        image->setImageSize({kSide, kSide});
        sprite->addChild(image);
        sprite->setZOrder(zOrder);
        layer->addSpriteGui(sprite);
    }
    EXPECT_TRUE(drawn(kBlue));
    EXPECT_FALSE(drawn(kRed));
    EXPECT_EQ(log.count("setZOrder for sprite high: its zOrder, 2147483653, lies above the most it "
                        "takes, 2147483647, and stands for it"),
              1);
}

TEST_F(HostWidgets, LayerTakesANameOnceAndClearRemovesWhatRemoveAllItemsLeaves) {
    // The squares are 40 pixels, or 20 points, wide, so offsets of -40, 0 and 40 points keep them
    // apart and a missing colour cannot be one that is merely covered.
    const auto squareSprite = [](const std::string& name, image::Color color, double dx) {
        auto sprite = SpriteGui::create(name);
        auto image = GuiImage::create("square");
        image->setImage(solid(kSide, color));
        image->setImageSize({kSide, kSide});
        sprite->addChild(image);
        sprite->setPosition({dx, 0});
        return sprite;
    };
    const auto layer = guis->spriteGuiLayer();
    const auto red = squareSprite("a", kRed, -40);
    const auto twin = squareSprite("a", kGreen, 0);
    const auto blue = squareSprite("b", kBlue, 40);
    layer->addSpriteGui(red);
    // The name "a" is taken, so this sprite is turned away and the first one keeps the name, as
    // the next checks show.
    layer->addSpriteGui(twin);
    layer->addSpriteGui(blue);
    EXPECT_TRUE(drawn(kRed));
    EXPECT_FALSE(drawn(kGreen));
    EXPECT_FALSE(twin->isShow());
    EXPECT_EQ(layer->getSpriteGui("a"), red);
    EXPECT_EQ(layer->getAllSpriteGuis().size(), 2U);

    // A rebuild keeps the sprite's place and z-order: the blue one stays over the red one.
    red->setZOrder(1);
    blue->setZOrder(2);
    // Ten points from the red square, the blue one overlaps it by 20 of its 40 pixels. Its full
    // width in the picture shows that it lies on top.
    blue->setPosition({-30, 0});
    blue->updateGui();
    const auto overlap = drawn(kBlue);
    ASSERT_TRUE(overlap);
    EXPECT_EQ(overlap->width, kSide) << text(*overlap);

    // Removing by another object of the name removes the registered one.
    layer->removeSpriteGui(twin);
    EXPECT_FALSE(layer->isSpriteGuiExist("a"));
    EXPECT_FALSE(red->isShow());
    EXPECT_FALSE(drawn(kRed));

    // Hiding the layer keeps its widgets.
    EXPECT_TRUE(layer->visible());
    layer->setVisible(false);
    EXPECT_FALSE(drawn(kBlue));
    EXPECT_FALSE(layer->visible());
    layer->setVisible(true);
    EXPECT_TRUE(drawn(kBlue));

    // The layer forgets its sprites here but they stay on the map: the list is empty while blue is
    // still drawn.
    layer->removeAllItems();
    EXPECT_TRUE(drawn(kBlue));
    EXPECT_TRUE(layer->getAllSpriteGuis().empty());
    layer->addSpriteGui(red);
    EXPECT_TRUE(drawn(kRed));
    // Removes red, which is registered, and also blue, which the layer no longer lists.
    layer->clear();
    EXPECT_FALSE(drawn(kRed));
    EXPECT_FALSE(drawn(kBlue));
}

class DenseHostWidgets : public HostTest {
protected:
    // At three pixels a point, the factors for places and for image sizes differ: points count 3
    // times, and image pixels 3 / 2.
    DenseHostWidgets() : HostTest({.screenScale = 3}) {}
};

TEST_F(DenseHostWidgets, SpriteKeepsItsPlaceInPointsAndItsSizeInDensityAtScreenScaleThree) {
    const auto sprite = SpriteGui::create("panel");
    const auto panel = GuiImage::create("panel");
    // A red frame 4 pixels wide around blue.
    panel->setImage(UIImage::fromRGBA(kSide, kSide, [] {
        // The bytes are built in a lambda called on the spot. The corners and sides come out pure
        // red and the middle pure blue, so the bounds of red are those of the whole panel.
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool border = x < 4 || y < 4 || x >= kSide - 4 || y >= kSide - 4;
                rgba.insert(rgba.end(), {std::uint8_t(border ? 255 : 0), 0,
                                         std::uint8_t(border ? 0 : 255), 255});
            }
        }
        return rgba;
    }()));
    panel->setImageSize({kSide, kSide});
    // The insets of 8 pixels hold the 4-pixel frame and 4 pixels of blue, so the frame lies
    // outside the part that stretches.
    panel->setImageStretch({8, 8, 8, 8});
    sprite->addChild(panel);
    sprite->setOrigin({VerticalAlign::top, HorizontalAlign::left});
    sprite->setPosition({10, 20});
    map().getGuiManager()->spriteGuiLayer()->addSpriteGui(sprite);

    const auto& frame = settle();
    const auto outer = frame.boundsOf(kRed);
    ASSERT_TRUE(outer);
    // 10 by 20 points in, and 40 pixels at 2 pixels a point make 60 at 3.
    EXPECT_EQ(outer->x, 30) << text(*outer);
    EXPECT_NEAR(outer->y, 60, 1) << text(*outer);
    EXPECT_EQ(outer->width, 60) << text(*outer);
    EXPECT_NEAR(outer->height, 60, 2) << text(*outer);
    // The 4-pixel border is 6 pixels wide on either side, its inner edge blended.
    EXPECT_EQ(frame.at(outer->x + 3, outer->y + 30), kRed);
    EXPECT_EQ(frame.at(outer->x + 8, outer->y + 30), kBlue);
    EXPECT_EQ(frame.at(outer->x + 59 - 8, outer->y + 30), kBlue);
    EXPECT_EQ(frame.at(outer->x + 59 - 3, outer->y + 30), kRed);
}

/// Pixels of the square that differ between two pictures.
int changedIn(const Picture& before, const Picture& after, const Picture::Rect& area) {
    int changed = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (before.at(x, y) != after.at(x, y)) ++changed;
        }
    }
    return changed;
}

TEST_F(HostWidgets, CompassStandsWhereItIsPlacedAndATapTurnsTheMapNorth) {
    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 1.0, 0, map()));
    // Kept by value, so that it holds through the frames drawn later.
    const Picture before = settle();

    // 10 points in from the top left; the compass is 80 pixels across at 2 pixels a point.
    map().setCompassPosition({VerticalAlign::top, HorizontalAlign::left}, {10, 10});
    map().showCompass();
    const Picture& after = settle();
    // A quarter of the square, 1600 of its 6400 pixels, is enough, as a compass need not fill its
    // corners.
    EXPECT_GT(changedIn(before, after, {20, 20, 80, 80}), 80 * 80 / 4);
    EXPECT_EQ(changedIn(before, after, {120, 120, 200, 200}), 0);
    EXPECT_NEAR(map().rotationAngle(), 1.0, 1e-3);

    int taps = 0;
    const auto owner = std::make_shared<int>();
    map().addCompassTappedEventHandler(owner, [&](const auto&) { ++taps; });
    // 30 points are pixel 60, the middle of a compass that spans 20 to 100.
    tap({30, 30});
    runFor(std::chrono::milliseconds(2000));
    settle();
    EXPECT_EQ(taps, 1);
    // The remainder folds the angle into the range from -pi to pi, so a full turn counts as north
    // just as zero does.
    EXPECT_NEAR(std::remainder(map().rotationAngle(), 2 * std::numbers::pi), 0, 1e-3);
}

TEST_F(HostWidgets, ScaleBarShowsWherePlacedWithoutFadingAndHides) {
    const Picture before = settle();
    map().setScaleBarPosition({VerticalAlign::bottom, HorizontalAlign::left}, {10, 10});
    map().setScaleBarAutoDisappear(false);
    map().showScaleBar();
    // Ten seconds pass so that a bar which fades by itself would be gone; with the fading off it
    // has to be there still.
    runFor(std::chrono::milliseconds(10000));
    const Picture shown = settle();
    // Its bar and label stand in the bottom left corner, 10 points in.
    EXPECT_GT(changedIn(before, shown, {20, 412, 236, 80}), 100);
    EXPECT_EQ(changedIn(before, shown, {0, 0, 512, 300}), 0);

    map().hideScaleBar();
    // The whole picture must match the first one, so hiding the bar leaves no trace anywhere in
    // the view.
    EXPECT_EQ(changedIn(before, settle(), {0, 0, 512, 512}), 0);
}

TEST_F(HostWidgets, AHeldButtonShowsItsPressedImageAndTakesItsTapFromThePoiBeneath) {
    const auto labels = map().getLabelManager();
    // The icon is 20 pixels wide and the button 40, so the button covers the POI completely while
    // it is shown.
    labels->addPoiStyle(
        {.styleID = "green", .styles = {{.iconStyle = {.symbol = solid(20, kGreen)}}}});
    const auto poi =
        labels->addLabelLayer({.layerID = "places"})
            ->addPoi({.itemID = "cafe", .styleID = "green", .clickable = true}, kPlace);
    poi->show();

    const auto sprite = SpriteGui::create("over");
    const auto button = GuiButton::create("press");
    button->setImage(solid(kSide, kRed));
    button->setPressedImage(solid(kSide, kBlue));
    button->setImageSize({kSide, kSide});
    button->setPressedImageSize({kSide, kSide});
    sprite->addChild(button);
    // The sprite's middle is the view's, where the POI stands.
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    ASSERT_TRUE(drawn(kRed));
    EXPECT_FALSE(picture().boundsOf(kGreen));

    // Button, POI and ground write into one list, so a tap that reaches more than one of them
    // shows up as an extra entry.
    std::vector<std::string> heard;
    const auto owner = std::make_shared<int>();
    sprite->addTapEventHandler(owner, [&](const GuiInteractionEventParam& param) {
        heard.push_back("button " + param.guiComponentName.value_or("?"));
    });
    map().addPoisTappedEventHandler(owner, [&](const PoisInteractionEventParam& param) {
        heard.push_back("poi " + param.poiID);
    });
    map().addTerrainTappedEventHandler(
        owner, [&](const TerrainInteractionEventParam&) { heard.emplace_back("ground"); });

    // Held down, the button shows its pressed image, and lifted, it is tapped.
    const CGPoint middle = pointOf(kPlace);
    input().touchesBegan({{7, middle}});
    // The finger stays down for 100 ms so that the pressed image is drawn before the picture is
    // read.
    runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(picture().boundsOf(kBlue));
    EXPECT_FALSE(picture().boundsOf(kRed));
    input().touchesEnded({{7, middle}});
    runFor(std::chrono::milliseconds(1000));
    EXPECT_TRUE(drawn(kRed));
    // A single entry: neither the POI below nor the ground heard the tap that the button took.
    EXPECT_THAT(heard, ElementsAre("button press"));

    // With the sprite hidden, the POI hears its taps again.
    heard.clear();
    sprite->hide();
    settle();
    tap(middle);
    EXPECT_THAT(heard, ElementsAre("poi cafe"));
}

TEST_F(HostWidgets, AButtonLiftedElsewhereWithoutAMoveIsCancelledAndDrawnUnpressed) {
    const auto sprite = SpriteGui::create("over");
    const auto button = GuiButton::create("press");
    button->setImage(solid(kSide, kRed));
    button->setPressedImage(solid(kSide, kBlue));
    button->setImageSize({kSide, kSide});
    button->setPressedImageSize({kSide, kSide});
    sprite->addChild(button);
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    ASSERT_TRUE(drawn(kRed));

    std::vector<std::string> heard;
    const auto owner = std::make_shared<int>();
    sprite->addTapEventHandler(owner, [&](const GuiInteractionEventParam& param) {
        heard.push_back("button " + param.guiComponentName.value_or("?"));
    });
    // The ground is listened to as well, to notice a cancelled press that is passed on as a tap on
    // the map.
    map().addTerrainTappedEventHandler(
        owner, [&](const TerrainInteractionEventParam&) { heard.emplace_back("ground"); });

    // Pressed on the button and lifted in a corner, with no move between.
    const CGPoint middle = pointOf(kPlace);
    input().touchesBegan({{7, middle}});
    runFor(std::chrono::milliseconds(100));
    ASSERT_TRUE(picture().boundsOf(kBlue));
    // The touch end is the first event to tell that the finger has left the button, so the press
    // has to be cancelled from its position alone.
    input().touchesEnded({{7, {10, 10}}});
    // Long enough for a late tap or a delayed redraw to show itself before the checks.
    runFor(std::chrono::milliseconds(5000));
    const auto red = drawn(kRed);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->width * red->height, kSide * kSide);
    // The picture is written only if the check fails, because the streamed operand is evaluated
    // just then; the comma operator makes its value the empty text.
    EXPECT_FALSE(picture().boundsOf(kBlue)) << (picture().writePng("/tmp/w13_held.png"), "");
    EXPECT_THAT(heard, testing::IsEmpty());

    // The next tap on it is a tap as before.
    tap(middle);
    settle();
    EXPECT_THAT(heard, ElementsAre("button press"));
    EXPECT_FALSE(picture().boundsOf(kBlue));
}

/// A host at a screen scale of 2 or 3.
class ScaledHostWidgets : public HostTest, public testing::WithParamInterface<double> {
protected:
    // GetParam is static, so it can be used here, before the bases have been built.
    ScaledHostWidgets() : HostTest({.screenScale = GetParam()}) {}

    /// Pixels on the screen for pixels of a widget image.
    [[nodiscard]] static int scaled(int pixels) {
        return static_cast<int>(std::lround(pixels * GetParam() / 2));
    }
};

TEST_P(ScaledHostWidgets, StretchedImagesKeepTheirBordersAndHoldTheirChildInside) {
    constexpr int kImage = 24;
    constexpr int kBorder = 4;
    constexpr int kInset = 8;
    {
        const auto card = GuiImage::create("card");
        card->setImage(framed(kImage, kBorder, kRed, kBlue));
        // Insets of 8 keep the 4-pixel frame and 4 pixels of blue in fixed size, and leave the
        // middle 8 of the 24 pixels to stretch.
        card->setImageStretch({kInset, kInset, kInset, kInset});
        // The green content stretches the card to its own size and the insets around it.
        const auto content = GuiImage::create("content");
        content->setImage(solid(80, 40, kGreen));
        content->setAlign({VerticalAlign::middle, HorizontalAlign::center});
        card->setChild(content);
        const auto sprite = SpriteGui::create("card");
        sprite->addChild(card);
        sprite->setOrigin({VerticalAlign::top, HorizontalAlign::left});
        sprite->setPosition({10, 20});
        const auto layer = map().getGuiManager()->spriteGuiLayer();
        layer->addSpriteGui(sprite);

        const Picture& frame = settle();
        const auto outer = frame.boundsOf(kRed);
        const auto inner = frame.boundsOf(kGreen);
        ASSERT_TRUE(outer && inner) << (frame.writePng("/tmp/w13_stretched.png"), "");
        // Columns land exactly; rows may sit half a pixel low, which blends the first and last.
        EXPECT_EQ(outer->x, static_cast<int>(10 * GetParam())) << text(*outer);
        EXPECT_NEAR(outer->y, 20 * GetParam(), 1) << text(*outer);
        // 80 + 16 = 96 image pixels, which is 96 columns at scale 2 and 144 at scale 3. The
        // height, 40 + 16 = 56, becomes 56 or 84.
        EXPECT_EQ(outer->width, scaled(80 + 2 * kInset)) << text(*outer);
        EXPECT_NEAR(outer->height, scaled(40 + 2 * kInset), 2) << text(*outer);
        EXPECT_EQ(inner->width, scaled(80)) << text(*inner);
        EXPECT_NEAR(inner->height, scaled(40), 3) << text(*inner);
        EXPECT_EQ(inner->x, outer->x + scaled(kInset)) << text(*inner);
        EXPECT_NEAR(inner->y, outer->y + scaled(kInset), 1) << text(*inner);

        // The frame keeps its width on every side, however far the card stretches; filtering
        // may blend the pixel where it meets the fill.
        const int across = inner->y + inner->height / 2;
        const int down = inner->x + inner->width / 2;
        const int wide = scaled(kBorder);
        const int right = outer->x + outer->width - 1;
        const int bottom = outer->y + outer->height - 1;
        // Red is probed just inside the frame's inner edge. At scale 2 the frame is 4 wide, and
        // the probe is at offset 2 for columns but 1 for rows, which leaves a pixel more for rows
        // that sit low.
        for (const auto& [x, y] : {std::pair{outer->x + wide - 2, across},
                                   {right - wide + 2, across},
                                   {down, outer->y + wide - 3},
                                   {down, bottom - wide + 3}}) {
            EXPECT_EQ(frame.at(x, y), kRed) << x << "," << y;
        }
        // One step past the frame, still before the green content, the blue fill must show: at
        // scale 2, offset 5 for columns and 6 for rows, where the content starts at 8.
        for (const auto& [x, y] : {std::pair{outer->x + wide + 1, across},
                                   {right - wide - 1, across},
                                   {down, outer->y + wide + 2},
                                   {down, bottom - wide - 2}}) {
            EXPECT_EQ(frame.at(x, y), kBlue) << x << "," << y;
        }
        layer->removeSpriteGui(sprite);
    }
}

// Runs the test above once at each scale; there, 2 leaves image sizes as they are and 3 enlarges
// them by half.
INSTANTIATE_TEST_SUITE_P(ScreenScales, ScaledHostWidgets, testing::Values(2.0, 3.0));

/// The lowest dark row of the scale bar, which runs its whole length below the label.
/// The colour of the scale bar and its label.
constexpr image::Color kInk{0x121212FF};

// Searches from the bottom row upwards, so the bar is met before the label above it. The result is
// one pixel high, and rows whose ink spans 4 pixels or less are passed over. Without such a row
// the result is empty.
std::optional<Picture::Rect> scaleBarOf(const Picture& frame) {
    for (int y = frame.height() - 1; y >= 0; --y) {
        std::optional<Picture::Rect> row;
        for (int x = 0; x < frame.width(); ++x) {
            if (!isNear(frame.at(x, y), kInk, 8)) continue;
            // The first ink pixel fixes the left end and later ones widen the row, gaps included:
            // ink at columns 100 and 140 gives a width of 41.
            row = row ? Picture::Rect{row->x, y, x - row->x + 1, 1} : Picture::Rect{x, y, 1, 1};
        }
        if (row && row->width > 4) return row;
    }
    return std::nullopt;
}

/// EPSG:3857 metres, which the scale bar measures in.
double mercatorX(const MapPoint& point) {
    // The Earth's radius times the longitude in radians, so one degree is about 111,319 metres at
    // any latitude.
    return 6378137.0 * point.wgsCoord().longitude * std::numbers::pi / 180.0;
}

/// The lengths that the scale bar rounds to, in metres.
double nearestRoundLength(double metres) {
    std::vector<double> lengths{1, 5, 10, 20, 30, 50, 100, 200, 250};
    for (int thousands = 1; thousands <= 200; ++thousands)
        lengths.push_back(500.0 * thousands);
    return *std::min_element(lengths.begin(), lengths.end(), [metres](double a, double b) {
        return std::abs(a - metres) < std::abs(b - metres);
    });
}

TEST_F(HostWidgets, ScaleBarSpansTheRoundLengthOfItsLabelAtEveryLevel) {
    // The bar grows leftwards from its right end.
    map().setScaleBarPosition({VerticalAlign::bottom, HorizontalAlign::right}, {10, 10});
    map().setScaleBarAutoDisappear(false);
    map().showScaleBar();
    // Keyed by the length in metres. The keys come from one fixed list, so equal lengths compare
    // equal although they are doubles.
    std::map<double, Picture> labels;
    for (int level = 11; level <= 19; ++level) {
        SCOPED_TRACE(level);
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, level, 0, 0, map()));
        const Picture& frame = settle();
        const auto bar = scaleBarOf(frame);
        ASSERT_TRUE(bar) << (frame.writePng("/tmp/w13_scalebar.png"), "");
        // The two points are 100 points apart, which are 200 pixels at this scale.
        const double metresPerPixel =
            (mercatorX(map().getPosition({200, 128})) - mercatorX(map().getPosition({100, 128}))) /
            200.0;
        const double length = nearestRoundLength(bar->width * metresPerPixel);
        // The length is guessed from the width and then turned back into pixels, so the check
        // fails when the bar lies more than 3 pixels off a round length.
        EXPECT_NEAR(bar->width, length / metresPerPixel, 3) << length << " m";
        // The right end's white frame takes the outermost pixel column.
        EXPECT_EQ(bar->x + bar->width, 512 - 20 - 1) << text(*bar);
        EXPECT_GE(bar->width, 40) << text(*bar);

        // The label above the bar says the length: one picture for each length.
        const Picture label = frame.cropped({256, bar->y - 44, 256, 28});
        // If the length was seen at an earlier level, nothing is inserted and known refers to the
        // label from then, which is compared below.
        const auto [known, added] = labels.try_emplace(length, label);
        for (const auto& [other, picture] : labels) {
            if (other != length) {
                EXPECT_NE(changedIn(picture, label, picture.bounds()), 0) << other;
            }
        }
        if (!added) {
            EXPECT_EQ(changedIn(known->second, label, label.bounds()), 0);
        }
    }
    // Nine levels must give at least five lengths; otherwise the comparisons between different
    // labels would prove little.
    EXPECT_GE(labels.size(), 5U);
}

TEST_F(HostWidgets, ScaleBarFadesInWithAZoomStaysAndFadesOutAsItsOptionsSay) {
    const image::Color ground = background();
    map().setScaleBarPosition({VerticalAlign::bottom, HorizontalAlign::right}, {10, 10});
    map().setScaleBarAutoDisappear(false);
    map().showScaleBar();
    // Measured while the bar stands in full, as its row and its ink colour are the reference for
    // the opacity below.
    const auto bar = scaleBarOf(settle());
    ASSERT_TRUE(bar);
    // Near the right end, which stays where it is at every level.
    const int x = bar->x + bar->width - 12;
    const double ink = picture().at(x, bar->y).getRed();
    // How much of the bar shows over the ground, from 0 to 1.
    const auto opacity = [&] {
        // The red channel runs from the ground's value at 0 to the ink's at 1. With a ground of
        // 200 and ink of 18, a pixel of 109 gives 91 / 182 = 0.5.
        return (ground.getRed() - picture().at(x, bar->y).getRed()) / (ground.getRed() - ink);
    };

    map().setScaleBarFadeInOutOption(
        {.fadeInTime = 300, .fadeOutTime = 500, .retentionTime = 2000});
    // Switched on after the measurement; from here the bar stays out of sight until the camera
    // zooms, although it is told to show.
    map().setScaleBarAutoDisappear(true);
    map().showScaleBar();
    settle();
    EXPECT_NEAR(opacity(), 0, 0.02);

    // A double tap zooms, which brings the bar in.
    const CGPoint middle{128, 128};
    // Two short touches one frame apart count as a double tap.
    for (int i = 0; i < 2; ++i) {
        input().touchesBegan({{1, middle}});
        frame();
        input().touchesEnded({{1, middle}});
        frame();
    }
    struct Moment {
        std::chrono::milliseconds time;
        double opacity;
    };
    std::vector<Moment> moments;
    std::chrono::milliseconds time{0};
    std::chrono::milliseconds lastZoom{0};
    double height = map().cameraHeight();
    bool drawing = true;
    // Records the opacity at each frame for four seconds, so that the checks can be tied to the
    // last change of height, which is known only afterwards.
    for (; time < std::chrono::milliseconds(4000); time += kFrameTime) {
        drawing = frame();
        moments.push_back({time, opacity()});
        if (map().cameraHeight() != height) lastZoom = time;
        height = map().cameraHeight();
    }
    EXPECT_EQ(map().zoomLevel(), 16);
    // Takes the first moment at or after the time asked for. The time must lie within the recorded
    // four seconds, since the result is not checked for the end of the list.
    const auto at = [&](std::chrono::milliseconds when) {
        return std::find_if(moments.begin(), moments.end(),
                            [&](const Moment& moment) { return moment.time >= when; })
            ->opacity;
    };
    using std::chrono::milliseconds;
    // In over 300 ms, two seconds in full after the last change of height, out over 500 ms.
    EXPECT_GT(at(milliseconds(100)), 0.2);
    EXPECT_LT(at(milliseconds(100)), 0.95);
    EXPECT_NEAR(at(milliseconds(350)), 1, 0.02);
    EXPECT_NEAR(at(lastZoom + milliseconds(1950)), 1, 0.02);
    // 300 ms after the two seconds of rest, within the 500 ms of fading out, so the bar must be
    // partly there.
    EXPECT_GT(at(lastZoom + milliseconds(2300)), 0.1);
    EXPECT_LT(at(lastZoom + milliseconds(2300)), 0.95);
    EXPECT_NEAR(at(lastZoom + milliseconds(2600)), 0, 0.02);
    // Gone, it asks for no frames.
    EXPECT_FALSE(drawing);
}

TEST_F(HostWidgets, ScaleBarFadesOutOverATiltedCameraAndBackWhenItLevels) {
    map().setScaleBarPosition({VerticalAlign::bottom, HorizontalAlign::right}, {10, 10});
    // Shown with the scale bar's own fading left as it is by default, so a zoom is needed to bring
    // it in.
    map().showScaleBar();
    settle();
    const auto shows = [&] { return scaleBarOf(picture()).has_value(); };
    // A double tap zooms, which brings the bar in.
    for (int i = 0; i < 2; ++i) {
        input().touchesBegan({{1, {128, 128}}});
        frame();
        input().touchesEnded({{1, {128, 128}}});
        frame();
    }
    runFor(std::chrono::milliseconds(1500));
    EXPECT_TRUE(shows());

    // Tilts the camera to 0.6 without turning it.
    map().moveCamera(CameraUpdate::makeWithRotation(0, 0.6, map()));
    runFor(std::chrono::milliseconds(1500));
    EXPECT_FALSE(shows());
    // A tolerance of 40, against the 8 of scaleBarOf, also catches ink that is almost faded out,
    // and the area takes in the label as well as the bar.
    EXPECT_EQ(picture().cropped({256, 400, 256, 112}).count(kInk, 40), 0);
    // Back to a level camera, with no zoom in between, the bar returns by itself.
    map().moveCamera(CameraUpdate::makeWithRotation(0, 0, map()));
    runFor(std::chrono::milliseconds(1500));
    EXPECT_TRUE(shows());
}

/// The direction in which the compass's red needle points, in radians clockwise from up, for a
/// compass that fills `area`.
std::optional<double> needleOf(const Picture& frame, Picture::Rect area) {
    constexpr image::Color kNeedle{0xE5483BFF};
    double x = 0;
    double y = 0;
    int count = 0;
    for (int row = area.y; row < area.y + area.height; ++row) {
        for (int column = area.x; column < area.x + area.width; ++column) {
            if (!isNear(frame.at(column, row), kNeedle, 24)) continue;
            x += column + 0.5 - (area.x + area.width / 2.0);
            y += row + 0.5 - (area.y + area.height / 2.0);
            ++count;
        }
    }
    if (count < 20) return std::nullopt;
    // Rows grow downwards, so y is negated: a needle straight up gives 0 and one to the right
    // gives pi / 2. The sums need no division by the count, as that would not change the angle.
    return std::atan2(x, -y);
}

TEST_F(HostWidgets, CompassPointsNorthAlsoWhenShownOverATurnedCamera) {
    const Picture::Rect compass{20, 20, 80, 80};
    map().setCompassPosition({VerticalAlign::top, HorizontalAlign::left}, {10, 10});
    map().showCompass();
    const auto upright = needleOf(settle(), compass);
    ASSERT_TRUE(upright);
    EXPECT_NEAR(*upright, 0, 0.05);

    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 1.0, 0, map()));
    const auto turned = needleOf(settle(), compass);
    ASSERT_TRUE(turned);
    // The sign is left open here; the last check holds the second turn to the same sign.
    EXPECT_NEAR(std::abs(*turned), 1.0, 0.05);

    // Shown anew over a camera that is already turned, it points the same way at once.
    map().hideCompass();
    settle();
    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 2.0, 0, map()));
    settle();
    map().showCompass();
    // A single frame and no settling: the needle must not start from north and swing round.
    frame();
    const auto shown = needleOf(picture(), compass);
    ASSERT_TRUE(shown) << (picture().writePng("/tmp/w13_compass.png"), "");
    // The camera is turned by 2.0 instead of 1.0, so the needle's angle must be twice the first
    // one, in the same direction.
    EXPECT_NEAR(*shown, *turned * 2.0, 0.05);
}

TEST_F(HostWidgets, EmptyAndOddComponentsDrawNothingOrTheirOwnAndDisturbNoOtherWidget) {
    const auto layer = guis->spriteGuiLayer();
    const auto good = SpriteGui::create("good");
    const auto square = GuiImage::create("square");
    square->setImage(solid(kSide, kBlue));
    square->setImageSize({kSide, kSide});
    good->addChild(square);
    good->setOrigin({VerticalAlign::top, HorizontalAlign::left});
    good->setPosition({10, 10});
    layer->addSpriteGui(good);
    const Picture before = settle();
    // The top 200 rows hold the good sprite, while the odd one goes to the bottom left and the
    // windows to the middle of the view.
    const Picture::Rect goodArea{0, 0, 512, 200};

    // An RGB picture of red, green, blue and yellow quarters.
    const auto quarters = *UIImage::fromData(quarteredImageFile());
    // Components without content stand before the picture and the frames in one row, so trouble
    // with an empty one would show in what follows it.
    const auto odd = SpriteGui::create("odd");
    odd->setArrangement(LayoutArrangement::horizontal);
    odd->addChild(GuiLayout::create("empty layout"));
    odd->addChild(GuiImage::create("no image"));
    odd->addChild(GuiText::create("no lines"));
    const auto rgb = GuiImage::create("rgb");
    rgb->setImage(quarters);
    odd->addChild(rgb);
    // Frames of other sizes and formats than the first.
    const auto frames = GuiAnimatedImage::create("frames");
    frames->addImages({solid(16, kWhite), quarters, solid(4, 64, kGreen)});
    frames->setImageSize({16, 16});
    frames->setDuration(50);
    odd->addChild(frames);
    odd->setOrigin({VerticalAlign::bottom, HorizontalAlign::left});
    odd->setPosition({10, 10});
    layer->addSpriteGui(odd);

    const InfoWindowLayer& windows = *guis->infoWindowLayer();
    const auto bodiless = InfoWindow::create("bodiless");
    bodiless->setPosition(kPlace);
    const auto plain = InfoWindow::create("plain");
    const auto plainBody = GuiImage::create("body");
    plainBody->setImage(solid(kSide, kRed));
    // This body gets no image stretch, unlike the bodies of the windows that are drawn in the
    // tests above.
    plain->setBody(plainBody);
    plain->setPosition(kPlace);
    guis->infoWindowLayer()->addInfoWindow(bodiless);
    guis->infoWindowLayer()->addInfoWindow(plain);

    const Picture after = settle();
    EXPECT_EQ(changedIn(before, after, goodArea), 0);
    // The RGB picture shows its colours, and the plain body is not drawn.
    const auto red = after.boundsOf(kRed);
    const auto yellow = after.boundsOf(kYellow);
    ASSERT_TRUE(red && yellow) << (after.writePng("/tmp/w13_odd.png"), "");
    // Filtering may blend the column where two quarters meet.
    EXPECT_NEAR(red->width, 16, 1) << text(*red);
    EXPECT_NEAR(yellow->x, red->x + 16, 1) << text(*yellow);
    EXPECT_GT(red->y, 256) << text(*red);
    // Both windows stay registered although nothing of them is drawn.
    EXPECT_EQ(windows.getAllInfoWindows().size(), 2U);

    // Playing, the frames stay in their own place and show the first 16 by 16 pixels of each.
    const auto white = after.boundsOf(kWhite);
    ASSERT_TRUE(white);
    // With the rows and columns that filtering blends.
    const Picture::Rect still{white->x - 1, white->y - 1, white->width + 2, white->height + 2};
    frames->start();
    bool quartered = false;
    for (int i = 0; i < 20; ++i) {
        frame();
        const Picture& now = picture();
        // Equal counts mean that no pixel outside the frames' own place has changed.
        EXPECT_EQ(changedIn(after, now, after.bounds()), changedIn(after, now, still));
        // The second frame's first 16 by 16 pixels are its red quarter, so the whole white area
        // has to turn red at some time.
        quartered = quartered || areaIs(now, *white, kRed);
    }
    EXPECT_TRUE(quartered);
}

TEST_F(HostWidgets, ASpriteTurnsAboutItsMainLayoutsOriginWhetherTurnedEarlyOrLate) {
    const auto stripe = [](const std::string& name) {
        auto sprite = SpriteGui::create(name);
        auto image = GuiImage::create("stripe");
        image->setImage(solid(60, 20, kRed));
        sprite->addChild(image);
        return sprite;
    };
    const auto layer = guis->spriteGuiLayer();
    const auto late = stripe("late");
    layer->addSpriteGui(late);
    const auto flat = drawn(kRed);
    ASSERT_TRUE(flat);
    // Placed by its middle on the view's middle.
    EXPECT_NEAR(flat->width, 60, 1) << text(*flat);
    EXPECT_NEAR(flat->x + flat->width / 2.0, 256, 1) << text(*flat);
    EXPECT_NEAR(flat->y + flat->height / 2.0, 256, 1) << text(*flat);
    late->setOrientation(std::numbers::pi / 2);
    const auto turned = drawn(kRed);
    ASSERT_TRUE(turned);
    // A copy of the turned picture, to compare with the sprite that is turned before it is added.
    const Picture turnedLate = picture();
    // A quarter turn stands the stripe on its end, about the bottom right corner that the main
    // layout's origin names.
    EXPECT_NEAR(turned->width, 20, 2) << text(*turned);
    EXPECT_NEAR(turned->height, 60, 2) << text(*turned);
    // The flat stripe spans about columns 226 to 286 and rows 246 to 266, so its corner is at
    // (286, 266). Turned about it, the stripe covers columns 266 to 286 and hangs from row 266
    // down to 326.
    EXPECT_NEAR(turned->x + turned->width, flat->x + flat->width, 2) << text(*turned);
    EXPECT_NEAR(turned->y, flat->y + flat->height, 2) << text(*turned);
    // Removed first, so that the next red stripe is the only one in the picture.
    layer->removeSpriteGui(late);

    const auto early = stripe("early");
    early->setOrientation(std::numbers::pi / 2);
    layer->addSpriteGui(early);
    settle();
    // Turned before or after it was added, the sprite must come out the same to the pixel.
    EXPECT_EQ(changedIn(turnedLate, picture(), picture().bounds()), 0);
    layer->removeSpriteGui(early);

    // With the main layout's origin in its middle, the sprite turns in place.
    const auto centred = stripe("centred");
    centred->main()->setOrigin({VerticalAlign::middle, HorizontalAlign::center});
    centred->setOrientation(std::numbers::pi / 2);
    layer->addSpriteGui(centred);
    const auto inPlace = drawn(kRed);
    ASSERT_TRUE(inPlace);
    EXPECT_NEAR(inPlace->x + inPlace->width / 2.0, 256, 1) << text(*inPlace);
    EXPECT_NEAR(inPlace->y + inPlace->height / 2.0, 256, 1) << text(*inPlace);
}

TEST_F(HostWidgets, InfoWindowLayerHidesAndClearsAndItsAnimatorLetsGoOfWhatItStops) {
    const auto windowOf = [](const std::string& name, image::Color color) {
        auto window = InfoWindow::create(name);
        auto body = GuiImage::create("body");
        body->setImage(solid(kSide, color));
        body->setImageSize({kSide, kSide});
        body->setImageStretch({4, 4, 4, 4});
        window->setBody(body);
        window->setPosition(kPlace);
        return window;
    };
    const auto layer = guis->infoWindowLayer();
    const auto window = windowOf("drop", kBlue);
    layer->addInfoWindow(window);
    const auto resting = drawn(kBlue);
    ASSERT_TRUE(resting);

    EXPECT_TRUE(layer->visible());
    layer->setVisible(false);
    EXPECT_FALSE(drawn(kBlue));
    EXPECT_FALSE(layer->visible());
    layer->setVisible(true);
    EXPECT_TRUE(drawn(kBlue));

    // Stopped halfway, the window is back on its point at once, and the animator has let go of it.
    const auto animator = guis->addInfoWindowAnimator(
        "fall", {.pixelHeight = 100, .interpolation = {.duration = 1000}});
    animator->addInfoWindow(window);
    animator->start();
    runFor(std::chrono::milliseconds(200));
    ASSERT_TRUE(animator->isStart());
    // 200 ms into the drop, the window must still be more than 40 of its 200 pixels above its
    // point.
    EXPECT_LT(picture().boundsOf(kBlue)->y, resting->y - 40);
    animator->stop();
    frame();
    EXPECT_FALSE(animator->isStart());
    EXPECT_EQ(drawn(kBlue)->y, resting->y);
    // Nothing was added since the stop, so this start has no window to play and the animator does
    // not count as started.
    animator->start();
    frame();
    EXPECT_FALSE(animator->isStart());

    // Cleared, it has nothing to play either.
    animator->addInfoWindows({window});
    animator->clearAllInfoWindows();
    // The list was filled and emptied again, which must leave the same state as after the stop.
    animator->start();
    frame();
    EXPECT_FALSE(animator->isStart());
    EXPECT_EQ(drawn(kBlue)->y, resting->y);

    // Clearing the layer takes its windows off the map; a window of the same name can come again.
    layer->clear();
    EXPECT_FALSE(drawn(kBlue));
    EXPECT_TRUE(layer->getAllInfoWindows().empty());
    EXPECT_FALSE(layer->isInfoWindowExist("drop"));
    // A new object with the old name is accepted, and the blue one does not return with it.
    layer->addInfoWindow(windowOf("drop", kRed));
    EXPECT_TRUE(drawn(kRed));
    EXPECT_FALSE(picture().boundsOf(kBlue));
}

TEST_F(HostWidgets, AnImagePastTheLargestWidgetImageIsLeftOutWithOneWarning) {
    const LogCapture log;
    const auto sprite = SpriteGui::create("long");
    const auto bar = GuiImage::create("bar");
    // One pixel past the limit of 4096 in width; the height of 8 is far below it.
    bar->setImage(solid(4097, 8, kRed));
    sprite->addChild(bar);
    sprite->setOrigin({VerticalAlign::top, HorizontalAlign::left});
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    settle();
    // Further frames would repeat the warning if it were given each time the widget is drawn.
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(picture().count(kRed), 0);
    EXPECT_EQ(log.count("a widget image of 4097 x 8 pixels passes the largest of 4096 a side, and "
                        "is left out"),
              1)
        << testing::PrintToString(log.lines());
}

TEST_F(HostWidgets, ATextWiderThanTheDevicesLargestTextureIsScaledDownToItAndToldOnce) {
    // Stays 0 if no context is current on this thread, which the check below relies on.
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (maxSide == 0) {
        // Metal draws on a thread of its own, so this one has no context: ask the same driver.
        const GLSurface probe(1, 1);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    }
    ASSERT_GT(maxSide, 0);
    // A 'W' at size 30 is more than 23 pixels wide: 700 of them pass a texture of 16,384 pixels.
    const std::string wide(static_cast<std::size_t>(maxSide) / 23 + 4, 'W');
    const auto sprite = SpriteGui::create("banner");
    const auto words = GuiText::create("words");
    words->addText(wide, {.fontSize = 30, .fontColor = UIColor::fromRGB(0xFF0000)});
    sprite->addChild(words);
    sprite->setOrigin({VerticalAlign::top, HorizontalAlign::center});
    sprite->setPosition({0, 10});
    const LogCapture log;
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    const Picture& shown = settle();
    for (int i = 0; i < 5; ++i)
        frame();

    // The device refuses a texture past its largest side with GL_INVALID_VALUE.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Scaled down, the letters are blurred but red, across the view.
    int reddish = 0;
    // Counts columns, not pixels: the search in a column stops at its first reddish pixel. A lead
    // of 40 over green and blue accepts letters that the scaling has blurred.
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < 100; ++y) {
            const image::Color color = shown.at(x, y);
            if (color.getRed() > color.getGreen() + 40 && color.getRed() > color.getBlue() + 40) {
                ++reddish;
                break;
            }
        }
    }
    // Gaps between the letters stay uncounted, so half of the columns is enough.
    EXPECT_GT(reddish, shown.width() / 2) << (shown.writePng("/tmp/w13_wide.png"), "");
    // The two counts cover the start and the end of the message, and together with the extra
    // frames they show that it is given once.
    EXPECT_EQ(log.count("the image of widget sg_banner of "), 1)
        << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("passes the device's largest texture of " + std::to_string(maxSide)), 1);
}

TEST_F(HostWidgets, ATextPastTheLargestGlyphIsToldOnceAndTheRestOfTheWidgetIsDrawn) {
    // Its glyphs were refused without a word, so the widget showed only its other text.
    const auto sprite = SpriteGui::create("sizes");
    // One above the other in a column, so the small text has to be laid out although the one
    // before it is left out.
    const auto column = GuiLayout::create("column", LayoutArrangement::vertical);
    const auto huge = GuiText::create("huge");
    // Blue marks the refused text and red the one that stays, so the picture tells which of them
    // was drawn.
    huge->addText("WW", {.fontSize = 100000, .fontColor = UIColor::fromRGB(0x0000FF)});
    const auto small = GuiText::create("small");
    small->addText("WW", {.fontSize = 30, .fontColor = UIColor::fromRGB(0xFF0000)});
    column->addChild(huge);
    column->addChild(small);
    sprite->addChild(column);
    sprite->setOrigin({VerticalAlign::top, HorizontalAlign::left});
    const LogCapture log;
    guis->spriteGuiLayer()->addSpriteGui(sprite);
    EXPECT_TRUE(drawn(kRed));
    for (int i = 0; i < 5; ++i)
        frame();

    EXPECT_FALSE(picture().boundsOf(kBlue));
    EXPECT_EQ(log.count("passes the largest glyph of 2048 pixels, and is left out"), 1)
        << testing::PrintToString(log.lines());
}

TEST_F(HostWidgets, AWidgetReachingFarFromItsAnchorDrawsWhatLiesOnScreen) {
    // A 'W' at size 30 is some 27 pixels wide: 400 of them pass the widest layout, 10,000 pixels,
    // to the right of a left origin, and 768 pass it around a centred one. Each is wider than
    // the view, so its letters cross the whole view, from its left edge for a left origin.
    const struct {
        std::size_t letters;
        HorizontalAlign origin;
    } cases[] = {{330, HorizontalAlign::left},
                 {400, HorizontalAlign::left},
                 {1000, HorizontalAlign::left},
                 {700, HorizontalAlign::center},
                 {768, HorizontalAlign::center}};
    int index = 0;
    // At 27 pixels a letter, 330 letters reach 8,910 pixels and stay within the layout, while 400
    // reach 10,800. Around a centred origin, 700 reach 9,450 to either side and 768 reach 10,368.
    // The cases thus lie on both sides of the limit.
    for (const auto& [letters, origin] : cases) {
        SCOPED_TRACE(letters);
        const auto sprite = SpriteGui::create("far" + std::to_string(index++));
        const auto words = GuiText::create("words");
        words->addText(std::string(letters, 'W'),
                       {.fontSize = 30, .fontColor = UIColor::fromRGB(0xFF0000)});
        sprite->addChild(words);
        sprite->setOrigin({VerticalAlign::top, origin});
        sprite->setPosition({0, 10});
        guis->spriteGuiLayer()->addSpriteGui(sprite);
        const Picture& shown = settle();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        std::vector<int> redColumns;
        for (int x = 0; x < shown.width(); ++x) {
            for (int y = 0; y < 100; ++y) {
                const image::Color color = shown.at(x, y);
                if (color.getRed() > color.getGreen() + 40 &&
                    color.getRed() > color.getBlue() + 40) {
                    redColumns.push_back(x);
                    break;
                }
            }
        }
        const std::string png = "/tmp/w13_far" + std::to_string(index) + ".png";
        // Three quarters of the columns must show red, which allows for the gaps between letters
        // but not for a missing stretch of the text.
        EXPECT_GT(std::ssize(redColumns), shown.width() * 3 / 4) << (shown.writePng(png), png);
        // An empty list counts as column 0, so the check fails instead of reading from it. The
        // last red column has to lie within 8 pixels of the right edge.
        EXPECT_GT(redColumns.empty() ? 0 : redColumns.back(), shown.width() - 8);
        // A left origin starts the text at the view's edge; a centred text starts far outside the
        // view, so no first column is asked of it.
        if (origin == HorizontalAlign::left) {
            EXPECT_LT(redColumns.empty() ? shown.width() : redColumns.front(), 8);
        }
        // The next case draws in the same place, so this text must be gone before it is measured.
        guis->spriteGuiLayer()->removeSpriteGui(sprite);
    }
}

}  // namespace
}  // namespace zarvo::test
