#include <string>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

using HostDetails = HostTest;

TEST_F(HostDetails, AnInfoWindowAnimatorGivesItsViewUntilTheViewIsGone) {
    const auto animator = map().getGuiManager()->addInfoWindowAnimator("drop", {});
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->view().get(), &map());
    controller().removeView(TestHost::kMapName);
    settle();
    EXPECT_EQ(animator->view(), nullptr);
}

// A host's text with a zero byte in it is logged whole, the byte escaped.
TEST_F(HostDetails, ALineWithAZeroByteGoesOnPastIt) {
    map();
    settle();
    const LogCapture log;
    map().getLabelManager()->removePoiStyle(std::string("ca\0fe", 5));
    EXPECT_EQ(log.count("removePoiStyle refused: no POI style has the ID \"ca\\x00fe\"; nothing is "
                        "removed"),
              1);
}

}  // namespace
}  // namespace zarvo::test
