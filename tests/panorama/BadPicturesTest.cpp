/*
 * Runs the panorama scene against a local sample server that hands out missing or broken pictures,
 * and checks that a visit still ends as usual. Each test first sets what the server returns, then
 * walks to a panorama and compares the heard events, the requests, the log or the drawn picture.
 * What was loaded earlier may be reused, so the tests change panorama or clear the memory cache
 * before they load again.
 */
#include <chrono>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sample/panorama/PanoramaImages.h"
#include "tests/panorama/CompassPanorama.h"
#include "tests/panorama/StreetPanoramaTest.h"
#include "tests/support/Fingers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"
#include "zarvo/panorama/app/api/DepthMapManager.h"
#include "zarvo/panorama/app/api/PanoramaNavigationManagers.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/content/data/DepthMap.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"

namespace zarvo::test {
namespace {

using namespace std::chrono_literals;
using app::api::VialookLookAt;
using app::api::VialookSceneManager;

class BadPictures : public StreetPanoramaTest {
protected:
    VialookSceneManager& scene() { return manager<VialookSceneManager>(); }
    [[nodiscard]] std::string shownId() {
        return scene::terrain::PanoramaSphereTerrain::Of(view())->getPanoramaId();
    }
    /// Walks to panorama `index` of the street; true if that took the usual three events.
    [[nodiscard]] bool walkTo(int index) {
        // Drops what earlier steps left behind, because the list is compared as a whole below.
        events.clear();
        scene().requestVialook(panorama(index).id, positionOf(index), {});
        if (!finishMove()) return false;
        // Gives late events time to arrive, so that a surplus one makes the comparison fail.
        runFor(100ms);
        return events ==
               std::vector<HeardEvent>{{0, 0, panorama(index).id}, {2, 0, ""}, {2, 4, ""}};
    }
};

TEST_F(BadPictures, MissingTilesEndInOneOutcomeAndAreAskedForAgainOnTheNextVisit) {
    // Tiles that are not found, and tiles that come but do not decode.
    for (const bool undecodable : {false, true}) {
        // Each round has its own id, so nothing loaded for the first can answer for the second.
        const CompassPanorama compass{
            .id = undecodable ? "78" : "77", .position = positionOf(0), .withTiles = false};
        compass.serveOn(sampleServer.server());
        const std::string tilePath = "/compass/" + compass.id + "/" + compass.id + "_";
        if (undecodable) {
            // An age of 3600 lets the reply be kept for an hour, so asking again shows that a body
            // which fails to decode is not reused.
            sampleServer.server().serve("/vialook/images" + tilePath,
                                        {.body = "not a picture", .maxAge = 3600});
        }
        const auto tileRequests = [&] {
            // A set ignores order and repeats, which may vary between visits.
            std::set<std::string> paths;
            for (const auto& request : sampleServer.server().requests()) {
                if (request.path.find(tilePath) != std::string::npos) paths.insert(request.path);
            }
            return paths;
        };
        // Level and north each time, so that each visit sees the same tiles.
        const auto visit = [&] {
            events.clear();
            // Leaves only the requests of this visit to be counted.
            sampleServer.server().forgetRequests();
            scene().requestVialook(compass.id, compass.position,
                                   {.type = VialookLookAt::Type::PanTilt});
            // A failed ASSERT leaves just this lambda; the test itself goes on.
            ASSERT_TRUE(finishMove());
            (void)settle();
            EXPECT_EQ(events,
                      (std::vector<HeardEvent>{{0, 0, compass.id}, {2, 0, ""}, {2, 4, ""}}));
        };
        visit();
        const auto asked = tileRequests();
        // Without this check two empty sets would compare equal and prove nothing.
        EXPECT_FALSE(asked.empty()) << undecodable;

        // The failures were not kept, in memory or on disk.
        EXPECT_TRUE(walkTo(1));
        visit();
        EXPECT_EQ(tileRequests(), asked) << undecodable;
        EXPECT_EQ(shownId(), compass.id);
    }
}

/// A depth image that decodes, but whose header says nothing.
std::string blankDepthImage() {
    // It has the 512 x 256 pixels that a depth map should have, so it fails by its content and not
    // by its size.
    image::ImageData image(512, 256, image::PixelFormat::RGB);
    image.clear();
    const auto file = image::ImageEncoder().encode(image, image::ImageFormat::PNG, false);
    return {file->bytes().begin(), file->bytes().end()};
}

TEST_F(BadPictures, BadDepthImageMakesADoubleTapDoNothing) {
    const std::string bodies[] = {"not a picture", blankDepthImage()};
    for (const auto& body : bodies) {
        // The address of the body tells the rounds apart: the first uses panorama 1 and the second
        // panorama 3, so neither finds a depth map from the other.
        const int index = &body == bodies ? 1 : 3;
        const auto& shown = panorama(index);
        sampleServer.server().serve("/vialook/depth/" + shown.imagePath + "_W.png", {.body = body});
        ASSERT_TRUE(walkTo(index)) << index;
        auto& depthMaps = manager<app::api::DepthMapManager>();
        // A depth map object appears even for a bad image, so waiting for it ensures that the
        // image has been dealt with before hasDepthmap is asked.
        ASSERT_TRUE(waitUntil([&] {
            frame(1ms);
            return depthMaps.getDepthMap(shown.id) != nullptr;
        }));
        EXPECT_FALSE(depthMaps.hasDepthmap(shown.id));

        // Down the street, at the road, where a good depth map would lead to the next panorama.
        const Vector3d ahead = positionOf(index + 1) - positionOf(index);
        // Looks along the street, tilted 0.2 short of a right angle. The heading comes from atan2
        // of x and y, which measures from the y axis.
        manager<app::api::PanoramaCameraManager>().jumpAt(
            positionOf(index), app::api::controller::CommonSphereNodeControlFunc::GetQuaternion(
                                   {0, std::numbers::pi / 2 - 0.2, -std::atan2(ahead.x, ahead.y)}));
        // Cleared after the camera has jumped, so that whatever is heard from here on comes from
        // the double tap.
        events.clear();
        Fingers(*this).doubleTap({128, 96});
        // Waits long enough for a move to begin, as an empty list would mean little right after
        // the tap.
        runFor(500ms);
        EXPECT_TRUE(events.empty()) << index;
        EXPECT_EQ(shownId(), shown.id);
    }
    // The scene must still be able to move on after both bad images.
    EXPECT_TRUE(walkTo(2));
}

// A depth image of another size is read for its distances as it is, and told once; the picture is
// the panorama's as ever.
TEST_F(BadPictures, DepthImageOfAnotherSizeIsToldAndDrawsThePanoramaAsEver) {
    ASSERT_TRUE(walkTo(1));
    // Taken with the proper depth image, as the reference for both sizes.
    const Picture usual = settle();
    struct Case {
        int width;
        int height;
    };
    // One size is far smaller than 512 x 256 and not in its proportion, the other is eight times
    // as large each way.
    for (const auto& [width, height] : {Case{37, 5}, Case{4096, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const auto& shown = panorama(1);
        const std::string path = "/vialook/depth/" + shown.imagePath + "_W.png";
        const auto depth = sample::PanoramaImages::depth(shown, width, height);
        sampleServer.server().serve(path, {.body = {depth.begin(), depth.end()}});
        ASSERT_TRUE(walkTo(2));
        // The walk away and the cleared cache force the depth image to be loaded again; otherwise
        // the former one could still be in use.
        view().getContentManager()->clearMemoryCache();
        // Capturing starts just before the walk, so the count below covers this one load.
        const LogCapture log;
        ASSERT_TRUE(walkTo(1));
        const std::string told = "the depth map of panorama " + shown.id + " from " +
                                 sampleServer.server().url(path) + " is " + std::to_string(width) +
                                 " x " + std::to_string(height) +
                                 " pixels, where 512 x 256 belong: its distances are read as they "
                                 "are, and the panorama is drawn as ever";
        // The message may come some frames after the move has ended, so frames are run until it is
        // there.
        EXPECT_TRUE(waitUntil([&] {
            frame(1ms);
            return log.contains(told);
        })) << testing::PrintToString(log.lines());
        EXPECT_EQ(log.count(told), 1);
        // Unlike an image that cannot be read, one of another size still counts as a depth map,
        // and no error is logged for it.
        EXPECT_TRUE(manager<app::api::DepthMapManager>().hasDepthmap(shown.id));
        EXPECT_EQ(log.count("[E]"), 0) << testing::PrintToString(log.lines());
        const Picture picture = settle();
        EXPECT_TRUE(picturesMatch(picture, usual)) << savePicture(picture);
    }
}

}  // namespace
}  // namespace zarvo::test
