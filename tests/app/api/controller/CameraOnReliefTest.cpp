// The camera over the sample city's hills, whose heights come from its relief tiles.

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "sample/SampleServer.h"
#include "sample/city/City.h"
#include "tests/support/CityMap.h"
#include "tests/support/Fingers.h"
#include "tests/support/GLTest.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

using namespace std::chrono_literals;
using sample::City;
using sample::Point;

/// Ends with a rest, so that the camera catches up and does not fling.
constexpr test::Fingers::Pace kCalm{.steps = 10, .rest = 128ms};

class CameraOnRelief : public test::GLTest {
protected:
    static constexpr int kSide = 320;
    /// How far a tilted camera lets the held point slip, in pixels.
    static constexpr double kSlip = 0.5;

    CameraOnRelief() : GLTest(kSide, kSide), map(surface(), server) { map.open("relief"); }

    view::IRenderView& view() { return map.view(); }
    scene::terrain::ITerrain& terrain() { return *view().getSceneManager()->getTerrain(); }
    scene::node::camera::ICamera& camera() { return GetCamera(view()); }
    MapCameraManager& commands() { return map.manager<MapCameraManager>(); }

    static const sample::Hill& hill() {
        return *std::ranges::max_element(City::Get().hills, {}, &sample::Hill::height);
    }
    /// Half way down the highest hill, where the ground is both high and sloping.
    static Point hillside() { return hill().summit + Point(hill().radius * 0.5, 0); }
    double groundAt(const Point& point) { return terrain().getHeightAt(point.x, point.y); }
    /// The floor that the finest levels give, whatever the ground.
    double finestFloor() {
        constexpr int kLevelsBeyondFinest = 2;
        return terrain()
            .getTileSystem()
            ->getTileInfoPerLevel(terrain().getOption().maxLevel + kLevelsBeyondFinest)
            .height;
    }

    /// Looks at `target` from the height of `level` and waits until its relief has arrived.
    void lookAt(const Point& target, int level) {
        map.show({.target = target, .level = level});
        (void)map.settle();
    }

    Vector2d centre() { return view().getVirtualViewport().getCenter(); }
    double tilt() { return GetEulerAngleRollPitch(camera()).pitch; }
    /// How far from the centre of the view the point of the world is drawn, in pixels.
    double slipOf(const Vector3d& held) { return view().project2d(held).distance(centre()); }

    sample::SampleServer server;
    test::CityMap map;
};

TEST_F(CameraOnRelief, FloorStandsAboveTheGroundUnderTheCamera) {
    constexpr double kClearance = 1.2;
    const Point summit = hill().summit;
    const Point shore = summit + Point(0, hill().radius * 4);
    lookAt(summit, 16);
    const double summitFloor = kClearance * groundAt(summit);
    ASSERT_GT(summitFloor, 2 * finestFloor()) << "the hill is too low to raise the floor";
    ASSERT_EQ(City::Get().elevationAt(shore), 0);

    // It is the ground under the camera that counts, not that under the place asked for.
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {summit, 1.0}).z,
                     summitFloor);
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {shore, 1.0}).z,
                     summitFloor);
    const double above = summitFloor + 10;
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {summit, above}).z, above);

    commands().jumpAt({summit, 1.0}, false);
    EXPECT_DOUBLE_EQ(camera().getPosition().z, summitFloor);
    EXPECT_EQ(camera().getPosition().xy(), summit);

    // An animated move is held up after every step, and so ends on the floor too.
    commands().jumpAt({summit, summitFloor + 500}, false);
    commands().moveAt({summit, 1.0}, {.duration = 300});
    map.runFor(1s);
    EXPECT_DOUBLE_EQ(camera().getPosition().z, summitFloor);

    lookAt(shore, 16);
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {summit, 1.0}).z,
                     finestFloor());
}

TEST_F(CameraOnRelief, TiltGestureHoldsTheHillsideUnderTheCentre) {
    lookAt(hillside(), 16);
    const Vector3d held = view().getViewPosition(centre());
    ASSERT_GT(held.z, 100) << "the hillside lies too low to show a slip";

    test::Fingers fingers(map);
    const Vector2f middle(static_cast<float>(centre().x), static_cast<float>(centre().y));
    fingers.tilt(middle + Vector2f(0, 60), 200, 240, kCalm);
    map.runFor(2s);

    EXPECT_GT(tilt(), 0.25);
    EXPECT_LT(slipOf(held), kSlip);
    EXPECT_NEAR(view().getViewPosition(centre()).distance(held), 0, 0.5);
}

TEST_F(CameraOnRelief, TiltCommandHoldsTheHillsideUnderTheCentre) {
    lookAt(hillside(), 16);
    const Vector3d held = view().getViewPosition(centre());
    ASSERT_GT(held.z, 100) << "the hillside lies too low to show a slip";

    commands().rotateAt({0, 0.7, 0.4}, {.duration = 400});
    map.runFor(1s);

    EXPECT_NEAR(tilt(), 0.7, 1e-6);
    EXPECT_LT(slipOf(held), kSlip);
    EXPECT_NEAR(view().getViewPosition(centre()).distance(held), 0, 0.5);
}

}  // namespace
}  // namespace zarvo::app::api::controller
