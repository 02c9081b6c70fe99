/*
 * Feeds a host odd input and checks what comes back: a handle that outlives its view, and names
 * with a zero byte inside that must show up whole in log lines. The fixture starts the map on
 * demand, and settle runs frames until the map has come to rest, so that work put off to a frame
 * is done before a check looks at it.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

using HostDetails = HostTest;

// The animator is held here past the removal of its view, so it must answer null then rather than
// an address that is gone.
TEST_F(HostDetails, AnInfoWindowAnimatorGivesItsViewUntilTheViewIsGone) {
    const auto animator = map().getGuiManager()->addInfoWindowAnimator("drop", {});
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->view().get(), &map());
    controller().removeView(TestHost::kMapName);
    settle();
    EXPECT_EQ(animator->view(), nullptr);
}

// A host's text with a zero byte in it is logged whole, the byte escaped, by the interface, the
// bridge and the engine alike.
TEST_F(HostDetails, ALineWithAZeroByteGoesOnPastIt) {
    // The length 5 is needed: without it the string would end at the zero byte and hold just "ca",
    // and the cases below would pass no zero byte at all.
    map();
    settle();
    const std::string text("ca\0fe", 5);
    const struct {
        const char* what;
        std::function<void()> run;
        std::string line;
    } cases[]{
        {"a POI style ID", [&] { map().getLabelManager()->removePoiStyle(text); },
         "removePoiStyle refused: no POI style has the ID \"ca\\x00fe\"; nothing is removed"},
        {"a view name to remove", [&] { controller().removeView(text); },
         "removeView refused: no view of this controller has the name \"ca\\x00fe\"; nothing is "
         "removed"},
        {"a view name to clear", [&] { controller().clearMemoryCache(text); },
         "clearMemoryCache refused: no view of this controller has the name \"ca\\x00fe\"; "
         "nothing is cleared"},
        {"a style ID",
         [&] {
             // One pixel more than the texture that holds a label's images.
             constexpr int kSide = 1025;
             // Four bytes a pixel, so 4 x 1025 x 1025 = 4202500 bytes.
             const std::vector<std::uint8_t> red(4 * kSide * kSide, 0xFF);
             const auto labels = map().getLabelManager();
             labels->addPoiStyle(
                 {.styleID = text,
                  .styles = {{.iconStyle = {.symbol = *UIImage::fromRGBA(kSide, kSide, red)}}}});
             labels->addLabelLayer({.layerID = "places"})
                 ->addPoi({.itemID = "big", .styleID = text}, MapPoint(127.0, 37.5));
         },
         "addPoi: POI big of layer places shows no icon: the icon of style ca\\x00fe from level 0 "
         "is 1025 x 1025 pixels"},
        {"an overlay name", [&] { map().showOverlay(text); },
         "its configuration has no overlay \"ca\\x00fe\"; it is shown once"},
    };
    // The log is captured afresh for each case, and counted after settle, so a line counts whether
    // the call or a later frame writes it.
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        const LogCapture log;
        tried.run();
        settle();
        EXPECT_EQ(log.count(tried.line), 1) << testing::PrintToString(log.lines());
    }
}

}  // namespace
}  // namespace zarvo::test
