/*
 * Calls the report methods of AppPlatformInterfaceIos as the engine would and reads what a
 * recording delegate heard. Each report names a view, the NativeConnector finds the delegate set
 * for that name, and the delegate gets the converted values: world positions as degrees, screen
 * pixels as points. Reports for a view without a living delegate end silently. The fixture changes
 * the global main screen, so it must put it back afterwards.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/event/AppPlatformInterfaceIos.h"
#include "bridge/event/NativeConnector.h"
#include "tests/support/RecordingHostDelegate.h"
#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::bridge {
namespace {

using app::ClickType;
using Outcome = app::IAppPlatformInterface::RequestOutcome;
using test::CallLog;
using Rows = CallLog::Rows;

/// The engine's reports as they reach a view's delegate, on a screen of three pixels to the point.
class EngineReports : public testing::Test {
protected:
    // The scale belongs to the process-wide main screen and must be 3 before a click in pixels is
    // reported.
    EngineReports() {
        platform::UIScreen::mainScreen().scale = 3;
        _connector->setDelegate(_host, "map");
    }
    // Resets the shared screen so that the scale of 3 does not leak into later tests.
    ~EngineReports() override { platform::UIScreen::mainScreen() = {}; }

    AppPlatformInterfaceIos& engine() { return _platform; }
    CallLog& heard() { return _host->calls(); }
    NativeConnector& connector() { return *_connector; }
    void dropHost() { _host.reset(); }

    // Already in world coordinates, so a row showing (127 37.5) proves that the report was
    // converted back to degrees.
    const Vector3d place = ZVCoordConverter::toWorld(openapi::MapPoint{127, 37.5});

private:
    // This is the reference that keeps the delegate alive; the connector does not own it.
    std::shared_ptr<test::RecordingHostDelegate> _host =
        std::make_shared<test::RecordingHostDelegate>();
    // Declared before _platform, which is built from it, since members are initialised in
    // declaration order.
    std::shared_ptr<NativeConnector> _connector = std::make_shared<NativeConnector>();
    AppPlatformInterfaceIos _platform{_connector};
};

// The rows pin the numbers the delegate sees: single, double and long taps arrive as 0, 1 and 2. A
// map object in "terrain" is heard as a terrain click, while one in "roads" is not heard at all.
TEST_F(EngineReports, EachReportIsOneCallInDegreesAndPoints) {
    using app::event::GuiEventType;
    struct Case {
        const char* name;
        std::function<void()> report;
        Rows heard;
    };
    const std::vector<Case> cases{
        {"label",
         [&] { engine().onPOIClicked("map", "places", "cafe", place, ClickType::LongTap); },
         {"onLabelItem(cafe, places, 2, (127 37.5))"}},
        {"terrain",
         [&] { engine().onTerrainClicked("map", ClickType::DoubleTap, place); },
         {"onTerrainClicked(1, (127 37.5))"}},
        {"terrain object",
         [&] { engine().onMapObjectClicked("map", "terrain", "t", ClickType::SingleTap, place); },
         {"onTerrainClicked(0, (127 37.5))"}},
        {"other object",
         [&] { engine().onMapObjectClicked("map", "roads", "r", ClickType::SingleTap, place); },
         {}},
        {"view, truncated to pixels and then in points",
         [&] {
             // The pixels lose their fraction before the division by 3: 301.9 becomes 301 and then
             // 100.333, and 99.2 becomes 99 and then 33. Dividing first would give other values.
             // Click type 7 is heard as 3.
             engine().onRenderViewClicked("map", ClickType(7), {301.9F, 99.2F});
         },
         {"onViewClicked(3, (100.333333333333 33))"}},
        {"focus",
         [&] { engine().onFocusChanged("map", true, place); },
         {"onFocusChanged(true, (127 37.5))"}},
        {"camera",
         [&] {
             // These three reports share one case to show that they arrive separately and in
             // order.
             engine().onMapMoveStart("map", 2);
             engine().onMapMoveEnd("map", 2);
             engine().onCameraCallback("map", false);
         },
         {"onMoveStarted(2)", "onMoveEnded(2)", "onCameraCallback(false)"}},
        {"panorama found",
         [&] {
             engine().onVialookRequestResultReceived("map", Outcome::Success, "p1", {"2024.05"},
                                                     {"Main St"}, place);
         },
         {"onVialookRequestResultReceived(p1, (127 37.5), [2024.05], [Main St])"}},
        {"panorama outcomes",
         [&] {
             // Five outcomes make four calls: ParseFailed and LoadFailed are both heard as
             // onRequestFailed(), and Unknown is not passed on.
             for (const auto outcome :
                  {Outcome::ParseFailed, Outcome::NoResult, Outcome::LoadFailed,
                   Outcome::InvalidRequest, Outcome::Unknown}) {
                 engine().onVialookRequestResultReceived("map", outcome, "", {}, {}, place);
             }
         },
         {"onRequestFailed()", "onNoResult()", "onRequestFailed()", "onInvalidRequest()"}},
        {"panorama updated",
         [&] { engine().onPanoramaUpdated("map", "p2"); },
         {"onPanoramaUpdated(p2)"}},
        {"widgets",
         [&] {
             // A click has a call of its own without an event number. Other events go through
             // onGui with a translated number: AnimationStopped arrives as 1, and the raw value 9
             // as 4.
             engine().onGuiEvent("map", "panel", "ok",
                                 static_cast<std::uint32_t>(GuiEventType::Clicked));
             engine().onGuiEvent("map", "panel", "spin",
                                 static_cast<std::uint32_t>(GuiEventType::AnimationStopped));
             engine().onGuiEvent("map", "panel", "spin", 9);
             engine().onGuiMoveEvent("map", "window", 8, place);
         },
         {"onGuiClicked(panel, ok)", "onGui(panel, spin, 1)", "onGui(panel, spin, 4)",
          "onGuiMoveEvent(window, (127 37.5))"}},
        {"another view", [&] { engine().onCameraCallback("other", true); }, {}},
    };
    // All cases share one log, and take() empties it, so a stray call shows up in the case that
    // caused it.
    for (const auto& [name, report, expected] : cases) {
        report();
        EXPECT_EQ(heard().take(), expected) << name;
    }
}

// Covers both ways a view can lose its delegate: explicit removal, and destruction of the delegate
// while it is still registered.
TEST_F(EngineReports, AViewWhoseDelegateIsRemovedOrGoneHearsNothing) {
    connector().removeDelegateForView("map");
    engine().onCameraCallback("map", true);
    EXPECT_EQ(heard().take(), Rows{});

    auto late = std::make_shared<test::RecordingHostDelegate>();
    connector().setDelegate(late, "map");
    // Drops the only owner. The connector must then find the delegate gone instead of keeping it
    // alive or calling a dead object.
    late.reset();
    EXPECT_NO_THROW(engine().onCameraCallback("map", true));
    EXPECT_EQ(connector().getDelegate("map"), nullptr);
}

}  // namespace
}  // namespace zarvo::bridge
