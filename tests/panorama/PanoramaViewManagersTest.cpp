/*
 * Checks the settings that a panorama view derives from its platform, its viewport and its
 * display. The content options are a pure function of the application info and need no view. The
 * other tests use the managers of a live view, where a viewport set through the view info manager
 * also changes what the global attribute manager reports.
 */
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "tests/panorama/StreetPanoramaTest.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::test {
namespace {

using app::api::PanoramaGlobalAttributeManager;
using app::api::PanoramaViewInfoManager;
using Rectangle = base::toolkit::RectangleT<int>;

TEST(PanoramaContentOptions, FollowThePlatformAndTheDeviceClass) {
    using app::OsType;
    struct Case {
        OsType os;
        std::int32_t deviceClass;
        // In the order of `got` below, which has to change along with it. Everything is widened to
        // 64 bits so that counts, the save frequency and the cache enum compare as one array.
        std::array<std::int64_t, 8> values;
    };
    const Case cases[] = {
        {OsType::Ios, 2, {8, 1, 2, 60, 5, 5, -1, 2}},
        {OsType::Ios, 1, {6, 1, 2, 45, 5, 5, -1, 1}},
        {OsType::Ios, 0, {4, 1, 2, 30, 5, 5, -1, 0}},
        {OsType::Android, 2, {8, 1, 2, 80, 5, 5, -1, 2}},
        {OsType::Android, 1, {8, 1, 2, 60, 5, 5, -1, 1}},
        {OsType::Android, 7, {4, 1, 2, 60, 5, 5, -1, 0}},
        {OsType::Unknown, 2, {4, 1, 1, 64, 5, 5, -1, 1}},
    };
    for (const auto& [os, deviceClass, values] : cases) {
        const auto option = PanoramaViewInfoManager::GetPerformanceOption(
            {.deviceClass = deviceClass, .osType = os});
        const std::array<std::int64_t, 8> got{
            option.downloaderCount,        option.networkThreadCount,
            option.readerWorkerCount,      option.memoryCacheCapacity,
            option.reservedOption5,        option.reservedOption6,
            option.diskCacheSaveFrequency, static_cast<std::int64_t>(option.diskCacheSpec)};
        EXPECT_EQ(got, values) << static_cast<int>(os) << " " << deviceClass;
    }
}

class PanoramaViewManagers : public StreetPanoramaTest {};

TEST_F(PanoramaViewManagers, VirtualViewportKeepsItsMarginAsShareOfTheViewport) {
    auto& info = manager<PanoramaViewInfoManager>();
    info.setViewport({0, 0, 1000, 500});
    info.setVirtualViewport({10, 10, 10, 10});
    EXPECT_EQ(info.getVirtualViewport(), (Rectangle{10, 10, 980, 480}));
    // The margins were stored as shares: 10 of 1000 across is 1% and 10 of 500 down is 2%. At 2000
    // x 1000 both become 20, which leaves 2000 - 40 = 1960 by 1000 - 40 = 960.
    info.setViewport({0, 0, 2000, 1000});
    EXPECT_EQ(info.getVirtualViewport(), (Rectangle{20, 20, 1960, 960}));
    EXPECT_EQ(info.getVirtualViewportCenter(), Vector2d(1000, 500));
}

TEST_F(PanoramaViewManagers, GlobalAttributesStartWithTheirLimitsAndADensityMargin) {
    auto& attributes = manager<PanoramaGlobalAttributeManager>();
    EXPECT_FLOAT_EQ(static_cast<float>(attributes.getMaxTilt()), 0.9424778F);
    EXPECT_EQ(attributes.getMinTilt(), 0);
    EXPECT_FALSE(attributes.getSaveDataMode());

    // The default margin is 10 units times the display scale, cut to whole pixels: a scale of
    // 2.625 gives 26.
    const int margin = static_cast<int>(10 * view().getGraphicsDevice()->getInfo().displayScale);
    const Rectangle viewport = view().getViewport().getRectangle();
    EXPECT_EQ(
        attributes.getViewportWithMargin(),
        (Rectangle{margin, margin, viewport.width - 2 * margin, viewport.height - 2 * margin}));

    // Unlike the virtual viewport's margin, this one is kept in pixels: it is set before the
    // viewport changes and is still 30 afterwards, so the width is 1170 - 60 = 1110.
    attributes.setViewportMargin(30, 30, 30, 30);
    manager<PanoramaViewInfoManager>().setViewport({0, 0, 1170, 2532});
    EXPECT_EQ(attributes.getViewportWithMargin(), (Rectangle{30, 30, 1110, 2472}));
    EXPECT_EQ(attributes.getVirtualViewportCenter(), Vector2d(585, 1266));

    int heard = 0;
    const auto listener = attributes.subscribe(PanoramaGlobalAttributeManager::kSaveDataModeChanged,
                                               [&](const base::event::Event&) { ++heard; });
    attributes.setSaveDataMode(true);
    // Setting the value it already has must not raise the event, so the count stays at 1.
    attributes.setSaveDataMode(true);
    EXPECT_EQ(heard, 1);
    attributes.setSaveDataMode(false);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace zarvo::test
