#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <gmock/gmock.h>

#include "tests/support/PictureAssertions.h"
#include "tests/system/HostPanorama.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

constexpr double kScreenScale = 2;
/// Far enough down that both arrows of a panorama are in view.
constexpr double kTilt = 0.4;

/// A patch of the picture's pixels of one kind, none more than two pixels from another.
struct Blob {
    int pixels = 0;
    /// The centre, in pixels.
    double x = 0;
    double y = 0;

    [[nodiscard]] CGPoint point() const { return {x / kScreenScale, y / kScreenScale}; }
};

/// Top first. Patches of a few pixels are left out.
std::vector<Blob> blobsOf(const Picture& picture, const std::function<bool(image::Color)>& is) {
    constexpr int kReach = 2;
    constexpr int kSmallest = 6;
    std::vector<bool> seen(static_cast<std::size_t>(picture.width() * picture.height()), false);
    const auto visit = [&](int x, int y) {
        const auto index = static_cast<std::size_t>(y * picture.width() + x);
        if (seen[index] || !is(picture.at(x, y))) return false;
        seen[index] = true;
        return true;
    };
    std::vector<Blob> blobs;
    for (int startY = 0; startY < picture.height(); ++startY) {
        for (int startX = 0; startX < picture.width(); ++startX) {
            if (!visit(startX, startY)) continue;
            Blob blob;
            std::vector<std::pair<int, int>> open{{startX, startY}};
            while (!open.empty()) {
                const auto [x, y] = open.back();
                open.pop_back();
                ++blob.pixels;
                blob.x += x;
                blob.y += y;
                for (int ny = std::max(0, y - kReach);
                     ny <= std::min(picture.height() - 1, y + kReach); ++ny) {
                    for (int nx = std::max(0, x - kReach);
                         nx <= std::min(picture.width() - 1, x + kReach); ++nx) {
                        if (visit(nx, ny)) open.emplace_back(nx, ny);
                    }
                }
            }
            if (blob.pixels < kSmallest) continue;
            blob.x /= blob.pixels;
            blob.y /= blob.pixels;
            blobs.push_back(blob);
        }
    }
    std::ranges::sort(blobs, {}, &Blob::y);
    return blobs;
}

/// The paper of the default texture, which stands in for a picture that came too late, as it may
/// under a sanitiser.
constexpr image::Color kStandIn{0xF4F4F0FF};

/// The white of an arrow. The kerb and the pavement are greyer.
bool isArrow(image::Color color) {
    return std::min({color.getRed(), color.getGreen(), color.getBlue()}) >= 235 &&
           !isNear(color, kStandIn, 1);
}

/// The blue of a pressed arrow.
bool isPressedArrow(image::Color color) {
    return color.getBlue() >= 200 && color.getRed() <= 90 && color.getGreen() <= 150;
}

class HostPanoramaArrows : public HostPanorama {
protected:
    /// Shows panorama `index` of the street, looking along it towards the next one and down.
    void showLookingAhead(int index) {
        const auto& shown = panorama(index);
        vialook().requestVialook(placeOf(shown), shown.id, {},
                                 VialookLookAt(shown.angle * std::numbers::pi / 180, kTilt));
        ASSERT_TRUE(hear(2));
        delegate->calls.clear();
    }
    /// The arrows, as the picture shows them once all is loaded.
    std::vector<Blob> arrows() {
        finishWork();
        return blobsOf(settle(), isArrow);
    }
    /// Runs on for a while, so that late calls would be heard too.
    void listen() {
        runFor(300ms);
        finishWork();
    }
};

TEST_F(HostPanoramaArrows, PointAlongTheStreetAndTurnWithTheCamera) {
    showLookingAhead(2);
    const auto ahead = arrows();
    ASSERT_EQ(ahead.size(), 2U) << savePicture(picture());
    // Towards the next panorama the arrow lies farther off, so higher up, and straight ahead.
    const Blob& far = ahead[0];
    const Blob& near = ahead[1];
    EXPECT_LT(far.y, near.y - 10);
    EXPECT_NEAR(far.x, near.x, 10) << savePicture(picture());
    EXPECT_NEAR(far.x, picture().width() / 2.0, picture().width() / 8.0);

    // Turned to the right, the street ahead runs off to the left.
    const double pan = vialook().pan();
    drag({150, 15}, {70, 15});
    const double turn = vialook().pan() - pan;
    ASSERT_GT(turn, 0.3);
    ASSERT_LT(turn, std::numbers::pi / 2);
    const auto turned = arrows();
    ASSERT_EQ(turned.size(), 2U) << savePicture(picture());
    EXPECT_LT(turned[0].x, turned[1].x - 10) << savePicture(picture());
    EXPECT_LT(turned[0].y, turned[1].y);

    // And to the left of where it began, off to the right.
    drag({10, 15}, {150, 15});
    ASSERT_LT(vialook().pan(), pan - 0.3);
    const auto back = arrows();
    ASSERT_EQ(back.size(), 2U) << savePicture(picture());
    EXPECT_GT(back[0].x, back[1].x + 10) << savePicture(picture());
}

TEST_F(HostPanoramaArrows, PressedArrowShowsItsPressedImageAndItsReleaseWalksToThatNeighbour) {
    showLookingAhead(2);
    const auto shown = arrows();
    ASSERT_EQ(shown.size(), 2U) << savePicture(picture());
    EXPECT_TRUE(blobsOf(picture(), isPressedArrow).empty());

    const CGPoint onAhead = shown[0].point();
    input().touchesBegan({{1, onAhead}});
    frame();
    const auto pressed = blobsOf(picture(), isPressedArrow);
    ASSERT_EQ(pressed.size(), 1U) << savePicture(picture());
    EXPECT_NEAR(pressed[0].x, shown[0].x, 3);
    EXPECT_NEAR(pressed[0].y, shown[0].y, 3);
    // The other arrow stays as it was; the pressed one has white lettering.
    const auto white = blobsOf(picture(), isArrow);
    ASSERT_EQ(white.size(), 2U) << savePicture(picture());
    EXPECT_NEAR(white[1].x, shown[1].x, 1);
    EXPECT_NEAR(white[1].y, shown[1].y, 1);
    EXPECT_LT(white[0].pixels, shown[0].pixels / 2);
    EXPECT_TRUE(delegate->calls.empty());

    input().touchesEnded({{1, onAhead}});
    const auto& next = panorama(3);
    ASSERT_TRUE(hear(2));
    listen();
    EXPECT_THAT(delegate->calls, testing::ElementsAre("result " + next.id, "updated " + next.id));
    // The next panorama has its own two neighbours, and no arrow is left pressed.
    EXPECT_EQ(arrows().size(), 2U) << savePicture(picture());
    EXPECT_TRUE(blobsOf(picture(), isPressedArrow).empty()) << savePicture(picture());
}

TEST_F(HostPanoramaArrows, FingerThatSlidesOffAnArrowNeitherWalksNorTurnsTheView) {
    showLookingAhead(2);
    const auto shown = arrows();
    ASSERT_EQ(shown.size(), 2U) << savePicture(picture());
    const double pan = vialook().pan();

    drag(shown[0].point(), {shown[0].point().x - 60, 15});
    listen();
    EXPECT_TRUE(delegate->calls.empty());
    EXPECT_NEAR(vialook().pan(), pan, 1e-6);
    EXPECT_EQ(arrows().size(), 2U) << savePicture(picture());
    EXPECT_TRUE(blobsOf(picture(), isPressedArrow).empty()) << savePicture(picture());
}

TEST_F(HostPanoramaArrows, ArrowPressedWhenTheViewIsHiddenIsReleasedWithoutWalking) {
    showLookingAhead(2);
    const auto shown = arrows();
    ASSERT_EQ(shown.size(), 2U) << savePicture(picture());
    input().touchesBegan({{1, shown[0].point()}});
    frame();
    ASSERT_EQ(blobsOf(picture(), isPressedArrow).size(), 1U) << savePicture(picture());

    vialook().setEnabled(false);
    frame();
    vialook().setEnabled(true);
    input().touchesEnded({{1, shown[0].point()}});
    listen();
    EXPECT_TRUE(delegate->calls.empty());
    EXPECT_EQ(arrows().size(), 2U) << savePicture(picture());
    EXPECT_TRUE(blobsOf(picture(), isPressedArrow).empty()) << savePicture(picture());
}

TEST_F(HostPanoramaArrows, TapsBesideTheArrowsOrDuringAMoveWalkOnlyOnce) {
    showLookingAhead(2);
    const auto shown = arrows();
    ASSERT_EQ(shown.size(), 2U) << savePicture(picture());

    // On the road between the arrows and the kerb.
    tap({shown[0].point().x + 40, shown[0].point().y});
    listen();
    EXPECT_TRUE(delegate->calls.empty());

    // The second tap comes while the first one's move is under way.
    for (int tapCount = 0; tapCount < 2; ++tapCount) {
        input().touchesBegan({{1, shown[0].point()}});
        frame();
        input().touchesEnded({{1, shown[0].point()}});
        frame();
    }
    const auto& next = panorama(3);
    ASSERT_TRUE(hear(2));
    listen();
    EXPECT_THAT(delegate->calls, testing::ElementsAre("result " + next.id, "updated " + next.id));
}

TEST_F(HostPanoramaArrows, EarlierPanoramaShowsNoneAndTheCurrentOneBringsThemBack) {
    showLookingAhead(2);
    ASSERT_EQ(arrows().size(), 2U) << savePicture(picture());

    vialook().requestPrevVialook(1);
    ASSERT_TRUE(hear(1));
    EXPECT_TRUE(arrows().empty()) << savePicture(picture());

    vialook().requestPrevVialook(0);
    ASSERT_TRUE(hear(2));
    EXPECT_EQ(arrows().size(), 2U) << savePicture(picture());
}

TEST_F(HostPanoramaArrows, PanoramaWithoutNeighboursShowsNone) {
    const auto& middle = panorama(2);
    const auto& lonely = *sample::Street::Get().find(middle.pasts.front());
    ASSERT_TRUE(lonely.neighbours.empty());
    vialook().requestVialook(placeOf(lonely), lonely.id, {},
                             VialookLookAt(middle.angle * std::numbers::pi / 180, kTilt));
    ASSERT_TRUE(hear(2));
    EXPECT_EQ(delegate->calls.front(), "result " + lonely.id);
    EXPECT_TRUE(arrows().empty()) << savePicture(picture());
}

}  // namespace
}  // namespace zarvo::test
