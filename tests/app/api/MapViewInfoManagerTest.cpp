/*
 * Drives configuration changes, overlays, viewports and effect order through the view's manager.
 * Changes wait until frames run, so a test asks, runs frames and then compares the fixture's
 * appliedCount and failedCount or waits for a colour. The last test needs no view, as it calls a
 * static function.
 */
#include "tests/app/StyledMapTest.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/config/IConfig.h"
#include "zarvo/content/ContentManagerOption.h"

namespace zarvo::app::api {
namespace {

using Rectangle = MapViewInfoManager::Rectangle;
using ViewInfo = test::StyledMapTest;

TEST_F(ViewInfo, AppliesOnlyTheLastConfigurationAskedFor) {
    viewInfo().changeViewInfo({.viewInfoName = "map"});
    frame();
    EXPECT_EQ(appliedCount, 1);

    // No frame runs between these calls, so only the last one counts. "unknown" is never tried,
    // which keeps the failures at 0, and the repeated "plain" adds just one to the 1 applied
    // before.
    for (const char* name : {"unknown", "plain", "plain"}) {
        viewInfo().changeViewInfo({.viewInfoName = name});
    }
    runFor(std::chrono::milliseconds(64));
    EXPECT_EQ(std::pair(appliedCount, failedCount), std::pair(2, 0));
    EXPECT_EQ(viewManager().getViewData().viewInfoName, "plain");
}

TEST_F(ViewInfo, TriesAFailedConfigurationAgain) {
    server().serve(std::string(kConfigPath) + "map", {.status = 503});
    viewInfo().changeViewInfo({.viewInfoName = "map"});
    frame();
    EXPECT_EQ(failedCount, 2);

    serveConfig("map", configDocument(R"({"id": "a"})"));
    // A failed attempt must not make this name count as already in use, or the call would be taken
    // for a repeat and nothing would be applied.
    viewInfo().changeViewInfo({.viewInfoName = "map"});
    frame();
    EXPECT_EQ(appliedCount, 1);
}

TEST_F(ViewInfo, DropsWaitingChangesWithTheView) {
    viewInfo().changeViewInfo({.viewInfoName = "plain"});
    viewInfo().changeMapStyle("night");
    // The view goes before a frame could apply the two waiting changes, so the count stays at the
    // one configuration from the start.
    engine()->removeRenderView("map");
    frame();
    EXPECT_EQ(appliedCount, 1);
}

TEST_F(ViewInfo, ShowsAnOverlayInEveryConfigurationThatHasIt) {
    // The wish for the overlay is kept while "plain", which lacks it, is shown, and takes effect
    // once "map" is back.
    viewInfo().showOverlayMap("sand");
    viewInfo().changeViewInfo({.viewInfoName = "plain"});
    EXPECT_TRUE(becomes(test::kGreen));
    viewInfo().changeViewInfo({.viewInfoName = "map"});
    EXPECT_TRUE(becomes(test::kYellow));
}

TEST_F(ViewInfo, KeepsTheVirtualViewportInTheViewsOwnCoordinates) {
    addMapView("map", {50, 60, 200, 100});
    EXPECT_EQ(viewInfo().getVirtualViewport(), Rectangle(0, 0, 200, 100));

    // The values are insets from the left, right, top and bottom, cut to whole numbers: 10, 20, 30
    // and 0. In a 200 by 100 view that leaves x 10, y 30, width 200 - 10 - 20 = 170 and height 100
    // - 30 = 70.
    viewInfo().setVirtualViewport({10.7F, 20.2F, 30.9F, 0});
    EXPECT_EQ(viewInfo().getVirtualViewport(), Rectangle(10, 30, 170, 70));
    // The insets are kept and applied to the new size, giving 370 by 270. The centre is then 10 +
    // 185 = 195 and 30 + 135 = 165, without the view's own offset of 5.
    viewInfo().setViewport({5, 5, 400, 300});
    EXPECT_EQ(viewInfo().getVirtualViewport(), Rectangle(10, 30, 370, 270));
    EXPECT_EQ(viewInfo().getVirtualViewportCenter(), Vector2f(195, 165));

    EXPECT_TRUE(viewInfo().isVisible());
    // A width of zero is enough to make the view invisible, whatever its height.
    viewInfo().setViewport({0, 0, 0, 300});
    EXPECT_FALSE(viewInfo().isVisible());
}

TEST_F(ViewInfo, ShowsTheMapOfAViewThatWasAddedWithoutASize) {
    addMapView("map", {0, 0, 0, 0});
    frame();
    viewInfo().setViewport(surface().bounds());
    EXPECT_TRUE(becomes(test::kGreen));
}

TEST_F(ViewInfo, ReordersEffects) {
    viewInfo().showOverlayMap("sand");
    // The overlay must cover the map first, or the green below would prove nothing about the
    // order.
    ASSERT_TRUE(becomes(test::kYellow));
    viewInfo().setEffectZOrder("vector", 1'000'000);
    EXPECT_TRUE(becomes(test::kGreen));
}

TEST(PerformanceOption, FollowsTheSystemAndTheClassOfDevice) {
    using base::cache::DiskCacheSpec;
    using Option = content::ContentManagerOption;
    const auto option = [](OsType os, int deviceClass) {
        return MapViewInfoManager::GetPerformanceOption({.deviceClass = deviceClass, .osType = os});
    };
    EXPECT_EQ(option(OsType::Ios, 1), (Option{8, 1, 2, 45, 5, 5, -1, DiskCacheSpec::Medium}));
    EXPECT_EQ(option(OsType::Ios, 7), (Option{6, 1, 2, 30, 5, 5, -1, DiskCacheSpec::Small}));
    EXPECT_EQ(option(OsType::Android, 2), (Option{8, 2, 2, 80, 5, 5, -1, DiskCacheSpec::Large}));
    EXPECT_EQ(option(OsType::Osx, 2), (Option{4, 1, 1, 64, 5, 5, -1, DiskCacheSpec::Medium}));
}

}  // namespace
}  // namespace zarvo::app::api
