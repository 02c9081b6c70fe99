/*
 * Checks both directions of traffic through a panorama view. Calls made on the view end up as rows
 * of text in a recording bridge, and sent() takes those rows for comparison. Reports go the other
 * way: reports() gives the same view as a NativeEventDelegate, and what its handlers and its
 * delegate hear is collected in one list, so that their relative order can be compared too.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RecordingMapManagers.h"
#include "zarvo/openapi/view/Vialook.h"

namespace zarvo::openapi {
namespace {

using test::CallLog;
using Rows = CallLog::Rows;

/// Hears a panorama view's reports in the order they come, beside its handlers.
class Heard final : public VialookEventDelegate {
public:
    explicit Heard(std::vector<std::string>& log) : _log(log) {}

    void vialookResultDidReceived(const std::shared_ptr<Vialook>&, const std::string& panoID,
                                  const MapPoint&, const std::vector<std::string>& prevItems,
                                  const std::vector<std::string>&) override {
        // Takes down the panorama's ID and the number of previous items, so {"p0", "p-1"} for "p1"
        // becomes "result p1 2".
        _log.push_back("result " + panoID + " " + std::to_string(prevItems.size()));
    }
    void vialookFocusDidChanged(const std::shared_ptr<Vialook>&, bool focus) override {
        _log.push_back(focus ? "delegate focus" : "delegate blur");
    }
    void vialookDidTapped(const std::shared_ptr<Vialook>&, CGPoint) override {
        _log.push_back("delegate tap");
    }

private:
    std::vector<std::string>& _log;
};

class VialookSending : public testing::Test {
protected:
    Vialook& pano() { return *_pano; }
    NativeEventDelegate& reports() { return *_pano; }
    Rows sent() { return _bridge->calls().take(); }

    // Declared before the view and so destroyed after it, because the handlers and the delegate
    // write to it by reference.
    std::vector<std::string> heard;

private:
    // Must stay above the view, whose initializer uses it.
    std::shared_ptr<test::RecordingMapManagers> _bridge =
        std::make_shared<test::RecordingMapManagers>();
    std::shared_ptr<Vialook> _pano = test::MakeRecordedVialook(_bridge);
};

TEST_F(VialookSending, SendsRequestsAsGivenAndAsksForTheLookThroughTheMiddle) {
    pano().requestVialook({127, 37});
    pano().requestVialook({127, 37}, "p1", {PanoramaMarker(0.1, 0.2)}, VialookLookAt(0.3, 0.4));
    pano().requestPrevVialook(2);
    pano().unlinkMapView();
    pano().linkMapView("map");
    pano().setGestureEnable(GestureType::pan, false);
    // The angles come from the bridge. Each getter asks anew for the same point, (150, 100), which
    // is why two equal rows are expected below.
    EXPECT_DOUBLE_EQ(pano().pan(), 0.5);
    EXPECT_DOUBLE_EQ(pano().tilt(), 0.25);
    pano().refresh();
    EXPECT_EQ(sent(),
              (Rows{"requestVialookWithPanoViewName(pano, nothing, (127 37), 0 markers, none)",
                    "requestVialookWithPanoViewName(pano, p1, (127 37), 1 markers, look 2)",
                    "requestPrevVialookWithPanoViewName(pano, 2)", "unbindMinimap(pano)",
                    "bindMinimapWithMapViewName(map, pano)", "setGestureEnable(false, 5, pano)",
                    "getPanoramaCameraOrientation((150 100), pano)",
                    "getPanoramaCameraOrientation((150 100), pano)", "forceRefresh(pano)"}));
    EXPECT_EQ(pano().linkedMapViewName(), "map");
}

TEST_F(VialookSending, ReportsReachTheHandlersBeforeTheDelegateAndOnlyTapsCount) {
    // The delegate and the owner stay in locals until the test ends, so both are alive when the
    // reports come, however the view holds them.
    const auto delegate = std::make_shared<Heard>(heard);
    pano().setEventDelegate(delegate);
    const auto owner = std::make_shared<int>();
    for (const char* name : {"first", "second"}) {
        // Capturing the name by value is enough, since the pointer leads to a string literal that
        // outlives the loop.
        pano().addFocusChangedEventHandler(owner, [this, name](bool focus) {
            heard.push_back(std::string(name) + (focus ? " focus" : " blur"));
        });
    }
    pano().addVialookTappedEventHandler(
        owner, [this](const ViewInteractionEventParam&) { heard.push_back("handler tap"); });

    reports().onFocusChanged(true, {});
    // The double and the long tap reach neither the handler nor the delegate. The single tap alone
    // gives the one pair of tap entries expected below.
    reports().onViewClicked(ClickType::doubleTap, {1, 2});
    reports().onViewClicked(ClickType::longTap, {1, 2});
    reports().onViewClicked(ClickType::singleTap, {1, 2});
    reports().onVialookRequestResultReceived("p1", {127, 37}, {"p0", "p-1"}, {"a", "b"});
    EXPECT_EQ(heard, (std::vector<std::string>{"first focus", "second focus", "delegate focus",
                                               "handler tap", "delegate tap", "result p1 2"}));
    EXPECT_EQ(sent(), Rows{});
}

}  // namespace
}  // namespace zarvo::openapi
