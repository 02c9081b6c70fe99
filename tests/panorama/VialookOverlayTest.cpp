#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "tests/panorama/CompassPanorama.h"
#include "tests/panorama/StreetPanoramaTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/gui/SpriteGuiBase.h"
#include "zarvo/panorama/app/api/VialookMarkerManager.h"
#include "zarvo/panorama/app/api/VialookRoadNameGuiManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/VialookTransitionGuiManager.h"
#include "zarvo/panorama/app/api/gui/VialookMarkerGui.h"
#include "zarvo/panorama/app/api/gui/VialookRoadNameGui.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::test {
namespace {

using app::api::VialookLookAt;
using app::api::VialookMarkerManager;
using app::api::VialookRoadNameGuiManager;
using app::api::VialookSceneManager;
using content::data::PanoramaMarkerData;

constexpr double kPi = std::numbers::pi;
/// The labels' dark grey, give or take the blending of the glyphs' edges.
bool isTextColor(image::Color color) {
    constexpr int kTextGrey = 0x22;
    constexpr int kTolerance = 40;
    return std::abs(color.getRed() - kTextGrey) <= kTolerance &&
           std::abs(color.getGreen() - kTextGrey) <= kTolerance &&
           std::abs(color.getBlue() - kTextGrey) <= kTolerance;
}

/// The solid blue of the marker's pin.
constexpr image::Color kPinBlue{0x4285F4FF};

class VialookOverlays : public StreetPanoramaTest {
protected:
    VialookSceneManager& scene() { return manager<VialookSceneManager>(); }
    VialookMarkerManager& markers() { return manager<VialookMarkerManager>(); }
    VialookRoadNameGuiManager& roadNames() { return manager<VialookRoadNameGuiManager>(); }

    /// Shows the compass panorama with three neighbours: to the north, to the east and, without a
    /// name, to the south.
    void showCompass(const VialookLookAt& lookAt, std::vector<PanoramaMarkerData> pins = {}) {
        // The arrows to the same spots lie on the ground below the names; they have tests of
        // their own and stay out of these pictures.
        manager<app::api::VialookTransitionGuiManager>().disable();
        compass.serveOn(sampleServer.server());
        scene().requestVialook(compass.id, compass.position, std::move(pins), lookAt);
        ASSERT_TRUE(finishMove());
        events.clear();
    }

    static Vector3d anchorOf(const app::api::gui::GuiBase& panel) {
        return panel.getPanelShape()->getAbsolutePosition();
    }

    /// How far below the horizon the road names stand, seen from the panorama.
    static constexpr double kLabelTilt = 0.2914567944778671;  // atan(0.3)

    CompassPanorama compass{.angle = 0,
                            .position = positionOf(0),
                            .spots = {{"501", "Alpha", 0}, {"502", "Beta", 90}, {"503", "", 180}}};
};

TEST_F(VialookOverlays, RoadNamesStandTowardsTheirSpotsBelowTheHorizonInSpotOrder) {
    showCompass({.type = VialookLookAt::Type::PanTilt, .pan = 0, .tilt = kLabelTilt});
    const auto& labels = roadNames().getRoadNameGuis();
    ASSERT_EQ(labels.size(), 3U);
    const Vector3d offsets[] = {{0, 40, -12}, {40, 0, -12}, {0, -40, -12}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->getName(), "vialook_roadname_" + std::to_string(i));
        EXPECT_EQ(labels[i]->getZOrder(), 20000 - static_cast<int>(i));
        EXPECT_TRUE(labels[i]->isShow());
        EXPECT_NEAR((anchorOf(*labels[i]) - compass.position - offsets[i]).length(), 0, 0.02) << i;
    }
    EXPECT_EQ(labels[0]->getRoadName(), "Alpha");

    // Looking at the first label's anchor, the text begins at the middle of the picture, past
    // its left and top margins, and nothing dark lies above or left of that point.
    const Picture picture = settle();
    savePicture(picture);
    const int middleX = surface().bounds().width / 2;
    const int middleY = surface().bounds().height / 2;
    int textPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!isTextColor(picture.at(x, y))) continue;
            ++textPixels;
            EXPECT_GE(x, middleX + 10) << y;
            EXPECT_GE(y, middleY + 10) << x;
        }
    }
    EXPECT_GT(textPixels, 20);
}

TEST_F(VialookOverlays, ARoadNameThatIsNotUtf8IsLeftOutAndTheRestDrawn) {
    // The first name is Latin-1: the document is read without it.
    compass.spots = {{"501",
                      "\xE9"
                      "cole",
                      0},
                     {"502", "Beta", 90}};
    LogCapture log;
    showCompass({.type = VialookLookAt::Type::PanTilt, .pan = kPi / 2, .tilt = kLabelTilt});
    const auto& labels = roadNames().getRoadNameGuis();
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0]->getRoadName(), "");
    EXPECT_EQ(labels[1]->getRoadName(), "Beta");
    EXPECT_TRUE(labels[1]->isShow());

    // Beta stands where the east is looked at, drawn as it would be alone.
    const Picture picture = settle();
    savePicture(picture);
    int textPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            textPixels += isTextColor(picture.at(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 20);
    for (int i = 0; i < 30; ++i) {
        (void)draw();
    }
    EXPECT_EQ(log.count("st_name stops being UTF-8 at byte 0; it is left out"), 1);
    EXPECT_EQ(log.count("is left out: not a UTF-8 string"), 0);
}

TEST_F(VialookOverlays, NamelessSpotsAndAMissingPinDrawNothing) {
    writeAsset(VialookMarkerManager::kPinImage, "not a picture");
    showCompass({.type = VialookLookAt::Type::PanTilt, .pan = kPi, .tilt = kLabelTilt},
                {{.type = PanoramaMarkerData::Type::PanTilt, .pan = kPi, .tilt = 0.1}});
    ASSERT_EQ(markers().getPanoramaMarkers().at(compass.id).size(), 1U);
    ASSERT_EQ(roadNames().getRoadNameGuis().size(), 3U);
    const Picture picture = settle();
    // The nameless label and the pin stand at the middle; it shows only the south.
    EXPECT_TRUE(areaIs(picture, {32, 32, 192, 128}, CompassPanorama::kSouth, 8));
}

TEST_F(VialookOverlays, MarkersWithoutAFiniteDirectionDrawNothingAndDisturbNoOther) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    showCompass({.type = VialookLookAt::Type::PanTilt, .pan = kPi, .tilt = 0},
                {{.type = PanoramaMarkerData::Type::PanTilt, .pan = nan, .tilt = 0},
                 {.type = PanoramaMarkerData::Type::PanTilt, .pan = kPi, .tilt = inf},
                 {.type = PanoramaMarkerData::Type::Position, .position = {nan, inf, 0}},
                 {.type = PanoramaMarkerData::Type::PanTilt, .pan = kPi, .tilt = 0}});
    const Picture picture = settle();
    savePicture(picture);
    // Only the last marker shows, its top left corner at the middle of the picture.
    const int middleX = surface().bounds().width / 2;
    const int middleY = surface().bounds().height / 2;
    EXPECT_TRUE(areaIs(picture, {0, 0, middleX, 192}, CompassPanorama::kSouth, 8));
    EXPECT_TRUE(areaIs(picture, {0, 0, 256, middleY}, CompassPanorama::kSouth, 8));
    EXPECT_TRUE(pixelIs(picture, middleX + 28, middleY + 12, kPinBlue, 24));
}

TEST_F(VialookOverlays, MarkersStandAroundTheirPanoramaOrNearIt) {
    const Vector3d at = positionOf(0);
    showCompass(
        {}, {{.type = PanoramaMarkerData::Type::PanTilt, .pan = 0, .tilt = 0},
             {.type = PanoramaMarkerData::Type::PanTilt, .pan = kPi / 2, .tilt = 0},
             {.type = PanoramaMarkerData::Type::Position, .position = at + Vector3d(0, 99.9, 0)},
             {.type = PanoramaMarkerData::Type::Position, .position = at + Vector3d(100, 0, 0)}});
    const auto& around = markers().getPanoramaMarkers().at(compass.id);
    ASSERT_EQ(around.size(), 2U);
    EXPECT_EQ(around[0]->getName(), "vialook_marker_0");
    EXPECT_EQ(around[1]->getZOrder(), 19999);
    EXPECT_NEAR((anchorOf(*around[0]) - at - Vector3d(0, 100, 0)).length(), 0, 0.02);
    EXPECT_NEAR((anchorOf(*around[1]) - at - Vector3d(100, 0, 0)).length(), 0, 0.02);
    EXPECT_TRUE(around[0]->isShow() && around[1]->isShow());

    const auto& near = markers().getPositionMarkers();
    ASSERT_EQ(near.size(), 2U);
    EXPECT_EQ(near[1].second->getName(), "vialook_marker_3");
    EXPECT_EQ(near[1].second->getZOrder(), 19997);
    EXPECT_TRUE(near[0].second->isShow());
    EXPECT_FALSE(near[1].second->isShow());

    // A request without markers takes them away.
    scene().requestVialook(panorama(1).id, positionOf(1), {});
    EXPECT_TRUE(markers().getPanoramaMarkers().empty());
    EXPECT_TRUE(markers().getPositionMarkers().empty());
    ASSERT_TRUE(finishMove());
    EXPECT_TRUE(markers().getPanoramaMarkers().empty());
}

TEST_F(VialookOverlays, MarkersWaitForThePanoramaOfTheirRequest) {
    scene().requestVialook(panorama(2).id, positionOf(2), {});
    ASSERT_TRUE(finishMove());
    scene().requestVialook(panorama(3).id, positionOf(3),
                           {{.type = PanoramaMarkerData::Type::PanTilt, .pan = 1, .tilt = 0}}, {});
    // While that loads, showing the panorama on show again is refused, and places nothing; the
    // refusal is told once the request has been answered.
    events.clear();
    scene().moveTo(0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(markers().getPanoramaMarkers().empty());

    ASSERT_TRUE(finishMove());
    frame();
    EXPECT_EQ(events.front(), (HeardEvent{0, 0, panorama(3).id}));
    EXPECT_EQ(events.back(), (HeardEvent{0, 4, ""}));
    const auto& around = markers().getPanoramaMarkers();
    ASSERT_EQ(around.size(), 1U);
    EXPECT_TRUE(around.contains(panorama(3).id));
}

TEST_F(VialookOverlays, MarkersOfARequestForThePanoramaOnShowGoUpAtOnce) {
    scene().requestVialook(panorama(2).id, positionOf(2), {});
    ASSERT_TRUE(finishMove());
    events.clear();
    scene().requestVialook(panorama(2).id, positionOf(2),
                           {{.type = PanoramaMarkerData::Type::PanTilt, .pan = 1, .tilt = 0}}, {});
    ASSERT_TRUE(waitUntil([&] {
        frame(std::chrono::milliseconds{1});
        return events.size() >= 2;
    }));
    // Nothing moves, so no move will finish to put them up later.
    ASSERT_EQ(events, (std::vector<HeardEvent>{{0, 0, panorama(2).id}, {2, 3, ""}}));
    const auto& around = markers().getPanoramaMarkers();
    ASSERT_EQ(around.size(), 1U);
    ASSERT_EQ(around.at(panorama(2).id).size(), 1U);
    EXPECT_TRUE(around.at(panorama(2).id).front()->isShow());
}

TEST_F(VialookOverlays, AnEarlierPanoramaKeepsTheMarkersAndHasNoRoadNames) {
    scene().requestVialook(panorama(2).id, positionOf(2),
                           {{.type = PanoramaMarkerData::Type::PanTilt, .pan = 1, .tilt = 0}}, {});
    ASSERT_TRUE(finishMove());
    ASSERT_EQ(roadNames().getRoadNameGuis().size(), panorama(2).neighbours.size());
    const auto marker = markers().getPanoramaMarkers().at(panorama(2).id).front();

    events.clear();
    scene().moveTo(1);
    ASSERT_TRUE(finishMove());
    EXPECT_TRUE(roadNames().getRoadNameGuis().empty());
    EXPECT_TRUE(marker->isShow());

    events.clear();
    scene().moveTo(0);
    ASSERT_TRUE(finishMove());
    EXPECT_EQ(roadNames().getRoadNameGuis().size(), panorama(2).neighbours.size());
    EXPECT_TRUE(roadNames().getRoadNameGuis().front()->isShow());
    EXPECT_EQ(markers().getPanoramaMarkers().at(panorama(2).id).front(), marker);
}

}  // namespace
}  // namespace zarvo::test
