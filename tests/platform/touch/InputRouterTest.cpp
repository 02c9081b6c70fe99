/*
 * Feeds sequences of touches and scrolls to an InputRouter and checks what reaches a view inside
 * the router's root. The view lies at (20, 30) in a root at (10, 10), so it covers (30, 40) to
 * (130, 140) in the router's coordinates, and the expected locations follow from that offset. Each
 * test reads the recorded calls or states after its last event.
 */
#include <gtest/gtest.h>

#include "zarvo/platform/InputRouter.h"

namespace zarvo::platform {
namespace {

struct RecordingView : UIView {
    struct Call {
        // Copied during the call, because the touch objects in `touches` keep changing with later
        // events.
        UITouchPhase phase;
        TouchSet touches;
        std::size_t fingersDown;
        CGPoint location;
    };

    using UIView::UIView;
    void touchesBegan(const TouchSet& set, const UIEvent& event) override { record(set, event); }
    void touchesMoved(const TouchSet& set, const UIEvent& event) override { record(set, event); }
    void touchesEnded(const TouchSet& set, const UIEvent& event) override { record(set, event); }
    void touchesCancelled(const TouchSet& set, const UIEvent& event) override {
        record(set, event);
    }

    void record(const TouchSet& set, const UIEvent& event) {
        calls.push_back(
            {set[0]->phase, set, event.allTouches.size(), set[0]->locationInView(*this)});
    }

    std::vector<Call> calls;
};

struct InputRouterTest : testing::Test {
    // The router already holds root at this point, so it has to find the view when a touch lands.
    InputRouterTest() { root->addSubview(view); }

    std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect{{10, 10}, {200, 200}});
    std::shared_ptr<RecordingView> view =
        std::make_shared<RecordingView>(CGRect{{20, 30}, {100, 100}});
    InputRouter router{root};
};

TEST_F(InputRouterTest, FingerStaysWithTheViewItLandedOn) {
    // This finger lands on root beside the view, so moving it over the view at (50, 50) must not
    // hand it over.
    router.touchesBegan({{1, {15, 15}}});
    router.touchesMoved({{1, {50, 50}}});
    router.touchesEnded({{1, {50, 50}}});
    EXPECT_TRUE(view->calls.empty());

    // (35, 45) less (30, 40) is (5, 5). The finger keeps its view even at x = 470, far outside the
    // view's width of 100.
    router.touchesBegan({{1, {35, 45}}});
    router.touchesMoved({{1, {500, 45}}});
    router.touchesEnded({{1, {500, 45}}});
    // The finger is already up, so this adds no fourth call.
    router.touchesMoved({{1, {35, 45}}});

    ASSERT_EQ(view->calls.size(), 3u);
    EXPECT_EQ(view->calls[0].location, (CGPoint{5, 5}));
    EXPECT_EQ(view->calls[1].location, (CGPoint{470, 5}));
    EXPECT_EQ(view->calls[2].phase, UITouchPhase::ended);
    EXPECT_EQ(view->calls[2].touches, view->calls[0].touches);
}

TEST_F(InputRouterTest, SecondFingerNeedsMultipleTouch) {
    router.touchesBegan({{1, {40, 50}}, {2, {60, 50}}});
    router.cancelTouches();
    view->setMultipleTouchEnabled(true);
    router.touchesBegan({{1, {40, 50}}, {2, {60, 50}}});
    router.touchesMoved({{2, {70, 50}}});

    ASSERT_EQ(view->calls.size(), 4u);
    EXPECT_EQ(view->calls[0].touches.size(), 1u);
    EXPECT_EQ(view->calls[1].phase, UITouchPhase::cancelled);
    EXPECT_EQ(view->calls[2].touches.size(), 2u);
    EXPECT_EQ(view->calls[3].touches.size(), 1u);
    EXPECT_EQ(view->calls[3].fingersDown, 2u);
    // Read after finger 2 has moved, so the touch of finger 1 has turned from began to stationary.
    EXPECT_EQ(view->calls[2].touches[0]->phase, UITouchPhase::stationary);
}

TEST_F(InputRouterTest, NewScrollCancelsAnUnfinishedOne) {
    using enum UIGestureRecognizerState;
    std::vector<UIGestureRecognizerState> states;
    view->addGestureRecognizer(std::make_shared<UIPanGestureRecognizer>(
        [&](const UIPanGestureRecognizer& recognizer) { states.push_back(recognizer.state()); }));

    router.scrollBegan({40, 50});
    router.scrollChanged({3, 0});
    // One call yields two states: cancelled for the open scroll, then began for the new one.
    router.scrollBegan({40, 50});
    router.scrollEnded({9, 0});
    router.scrollChanged({12, 0});

    EXPECT_EQ(states, (std::vector{began, changed, cancelled, began, ended}));
}

}  // namespace
}  // namespace zarvo::platform
