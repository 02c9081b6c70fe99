/*
 * Tests the link between a panorama view and a map view beside it: turning either camera turns the
 * other. The fixture makes map views and turns the panorama, and the tests bind a map through the
 * sync manager, move to a panorama and compare the two cameras' angles. The link works only once a
 * panorama is shown, and it has to let go of its listeners when another map is bound or when
 * either view is removed.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/panorama/StreetPanoramaTest.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/panorama/app/api/PanoramaNavigationManagers.h"
#include "zarvo/panorama/app/api/VialookMinimapCameraSyncManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::test {
namespace {

using app::api::PanoramaCameraManager;
using app::api::VialookMinimapCameraSyncManager;
using app::api::controller::CommonSphereNodeControlFunc;
using scene::node::camera::ICamera;

class MinimapSync : public StreetPanoramaTest {
protected:
    MinimapSync() : StreetPanoramaTest(256, 128) {}

    view::IRenderView& addMinimap(const std::string& name) {
        // The map starts 50 metres beside the panorama, so that a map that really follows has to
        // move and not only turn.
        auto map = app::api::MapViewInfoManager::CreateMapView(
            engine().get(), {.viewName = name,
                             .viewport = {0, 0, 128, 128},
                             .position = {positionOf(0).x + 50, positionOf(0).y, 800},
                             .mapViewData = {.viewInfoName = "map"}});
        // Thrown, because the fatal assertions of GoogleTest return without a value and can't be
        // used in a function that returns a reference.
        if (!map) throw std::runtime_error("no map view");
        // Tilted a little, and turned.
        auto& camera = cameraOf(*map);
        camera.setOrientation(EulerAngled(0, 0.3, 0.4).toQuaternion());
        // Setting the orientation isn't enough by itself: listeners hear of the change through
        // updateTransform, so each turn of a map in these tests ends with it.
        camera.updateTransform();
        return *map;
    }
    static ICamera& cameraOf(const view::IRenderView& view) {
        return *view.getSceneManager()->getCamera();
    }
    void turnPanorama(double pan) {
        // Keeps the camera where it is and sets it level, as a pitch of pi / 2 looks at the
        // horizon. Only the pan differs between calls.
        manager<PanoramaCameraManager>().jumpAt(
            cameraOf(view()).getPosition(),
            CommonSphereNodeControlFunc::GetQuaternion({0, std::numbers::pi / 2, pan}));
    }
    [[nodiscard]] double panoramaPan() {
        return CommonSphereNodeControlFunc::GetCameraPanTiltAngle(view()).yaw;
    }
    VialookMinimapCameraSyncManager& sync() { return manager<VialookMinimapCameraSyncManager>(); }
};

double angleBetween(double a, double b) {
    // remainder takes the difference to the nearest whole turn, so angles on both sides of the
    // seam count as close: 0.1 and 6.2 differ by about 0.18 and not by 6.1.
    return std::abs(std::remainder(a - b, 2 * std::numbers::pi));
}

TEST_F(MinimapSync, MapFollowsThePanoramaBothWaysWithoutEcho) {
    auto& map = addMinimap("minimap");
    sync().bindMinimap(&map);
    const Vector3d mapBefore = cameraOf(map).getPosition();
    turnPanorama(1.0);
    // Nothing is shown yet, so nothing follows.
    EXPECT_EQ(cameraOf(map).getPosition(), mapBefore);

    manager<app::api::VialookSceneManager>().requestVialook(panorama(2).id, positionOf(2), {});
    ASSERT_TRUE(finishMove());
    // Read after the move, which may already have turned the map, so that the comparison below is
    // about the next turn alone.
    const auto before = VialookMinimapCameraSyncManager::getEulerAngleRollPitch(cameraOf(map));

    turnPanorama(2.0);
    const auto after = VialookMinimapCameraSyncManager::getEulerAngleRollPitch(cameraOf(map));
    EXPECT_LT(angleBetween(after.roll, panoramaPan()), 1e-6);
    // The map takes over the pan but keeps its own tilt.
    EXPECT_NEAR(after.pitch, before.pitch, 1e-6);
    // It looks at the ground under the panorama camera.
    const Vector3d middle = map.project({positionOf(2).x, positionOf(2).y, 0});
    // 64 is the middle of the map's 128 pixel viewport.
    EXPECT_NEAR(middle.x, 64, 0.5);
    EXPECT_NEAR(middle.y, 64, 0.5);

    // Turning the map turns the panorama, once.
    int panoramaUpdates = 0;
    // Subscribed after the earlier turns, so only the map's turn below is counted. A second update
    // would mean that the panorama's answer had come back to it through the map.
    const auto counting = cameraOf(view()).subscribe(
        scene::node::camera::CameraEvent::TransformUpdated, [&] { ++panoramaUpdates; });
    auto& mapCamera = cameraOf(map);
    mapCamera.setOrientation(EulerAngled(0, before.pitch, 0.7).toQuaternion());
    mapCamera.updateTransform();
    EXPECT_EQ(panoramaUpdates, 1);
    EXPECT_LT(angleBetween(panoramaPan(), 0.7), 1e-4);
    EXPECT_NEAR((cameraOf(view()).getPosition() - positionOf(2)).length(), 0, 0.02);
    // The map's tilt isn't passed on: the panorama stays level and, as checked above, in its
    // place.
    EXPECT_NEAR(CommonSphereNodeControlFunc::GetCameraPanTiltAngle(view()).pitch, 0, 1e-6);
}

TEST_F(MinimapSync, RebindingAndRemovingEitherViewLeaveNoListener) {
    auto& first = addMinimap("first");
    auto& second = addMinimap("second");
    manager<app::api::VialookSceneManager>().requestVialook(panorama(2).id, positionOf(2), {});
    ASSERT_TRUE(finishMove());

    sync().bindMinimap(&first);
    // Binding a second map replaces the first without an unbind in between.
    sync().bindMinimap(&second);
    // The first map no longer turns the panorama.
    const double pan = panoramaPan();
    cameraOf(first).setOrientation(EulerAngled(0, 0.2, 1.5).toQuaternion());
    cameraOf(first).updateTransform();
    EXPECT_LT(angleBetween(panoramaPan(), pan), 1e-9);

    engine()->removeRenderView("second");
    frame();
    EXPECT_EQ(sync().getMinimapView(), nullptr);
    // No map is bound any more, so this turn must not reach the camera of the removed one.
    turnPanorama(2.5);
    frame();
    sync().unbindMinimap();
    // Unbinding with nothing bound is allowed, also twice in a row.
    sync().unbindMinimap();

    // The map outlives the panorama view that it was bound to.
    sync().bindMinimap(&first);
    engine()->removeRenderView(view().getName());
    frame();
    // The panorama's view is gone by now, so a listener left on this map's camera would act on a
    // view that no longer exists.
    cameraOf(first).setOrientation(EulerAngled(0, 0.2, 0.5).toQuaternion());
    cameraOf(first).updateTransform();
    frame();
}

}  // namespace
}  // namespace zarvo::test
