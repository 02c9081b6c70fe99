/*
 * Sends viewports, margins and view-info names through MapViewInfoManager to a real map view and
 * checks the stored state and what the host hears. Lengths come in as points and are kept as whole
 * pixels. The host is told only once frame() has run, so each test checks for silence before the
 * frame and for the call after it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/manager/MapViewInfoManager.h"
#include "bridge/module/EngineInterface.h"
#include "bridge/module/MapAppModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "tests/support/RecordingHostDelegate.h"
#include "zarvo/bridge/Exceptions.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::bridge {
namespace {

using test::CallLog;
using Rows = CallLog::Rows;

/// The bridge's view-info manager over a real map view of 256 pixels, three to the point, whose
/// view object is a recording host.
class ViewInfoSending : public test::MapViewTest {
protected:
    // The view is requested only for its effect, so that "map" exists before the tests address it.
    // The module must then be told that the controller is ready, since managers may refuse work
    // until it is.
    ViewInfoSending() : MapViewTest(256, 256, 1.5F) {
        view();
        _module->onControllerInitialized();
    }

    MapViewInfoManager& views() { return *_views; }
    CallLog& heard() { return _host->calls(); }
    const std::shared_ptr<test::RecordingHostDelegate>& host() const { return _host; }

private:
    // The next two members depend on this order: the module feeds the interface, which hands out
    // the manager.
    std::shared_ptr<MapAppModule> _module = std::make_shared<MapAppModule>(engine());
    EngineInterface _managers{_module};
    // The cast is unchecked and relies on kName answering with this very class.
    std::shared_ptr<MapViewInfoManager> _views = std::static_pointer_cast<MapViewInfoManager>(
        _managers.getManagerProtocol(MapViewInfoManager::kName));
    std::shared_ptr<test::RecordingHostDelegate> _host =
        std::make_shared<test::RecordingHostDelegate>();
};

TEST_F(ViewInfoSending, ViewportsArePixelsOfAtLeastOneAndTellTheViewAFrameLater) {
    // Margins are tripled: left 60, top 30, right 120, bottom 90. The rectangle is origin and
    // size, so 256 pixels leave 76 by 136.
    views().setVirtualViewport({.top = 10, .left = 20, .bottom = 30, .right = 40}, host(), "map");
    EXPECT_EQ(heard().take(), Rows{});
    frame();
    EXPECT_EQ(heard().take(), Rows{"onMarginUpdated()"});
    EXPECT_EQ(views().getVirtualViewport("map"),
              (base::toolkit::RectangleT<int>{60, 30, 256 - 60 - 120, 256 - 30 - 90}));

    const test::LogCapture log;
    // The left edge 10.7 becomes 32.1 and is cut to 32. The width 0.2 becomes 0.6, which would be
    // cut to 0 and is raised to 1.
    views().setViewport("map", {{10.7, 0}, {0.2, 100}}, host());
    EXPECT_EQ(heard().take(), Rows{});
    frame();
    EXPECT_EQ(heard().take(), Rows{"resizeCallback()"});
    EXPECT_EQ(views().getViewport("map"), (base::toolkit::RectangleT<int>{32, 0, 1, 300}));
    EXPECT_EQ(log.count("[I][API] Resize[map] : (1, 300)"), 1);
}

// Calls for an unknown view do not throw; queries then answer with nullopt or an empty rectangle.
TEST_F(ViewInfoSending, AViewThatIsNotThereHearsNothingAndRecordsNoConfiguration) {
    views().setViewport("gone", {{0, 0}, {10, 10}}, host());
    views().setVirtualViewport({.top = 1}, host(), "gone");
    views().changeViewInfoWithViewInfoName("other", "gone", false);
    frame();
    EXPECT_EQ(heard().take(), Rows{});
    EXPECT_EQ(views().getViewInfoName("gone"), std::nullopt);
    EXPECT_EQ(views().getViewport("gone"), (base::toolkit::RectangleT<int>{0, 0, 0, 0}));

    // Even for an existing view the name is recorded only when the next frame runs, so reading it
    // back at once still gives nothing.
    views().changeViewInfoWithViewInfoName("map", "map", false);
    EXPECT_EQ(views().getViewInfoName("map"), std::nullopt);
    frame();
    EXPECT_EQ(views().getViewInfoName("map"), "map");
}

}  // namespace
}  // namespace zarvo::bridge
