/*
 * Checks how PanoramaManager turns a host look-at into the engine's, and that its calls fail
 * before the controller is ready. The conversion is static and needs no module.
 */
#include <gtest/gtest.h>

#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/manager/PanoramaManagers.h"
#include "bridge/module/MapAppModule.h"
#include "zarvo/bridge/Exceptions.h"
#include "zarvo/openapi/view/VialookRecords.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"

namespace zarvo::bridge {
namespace {

using EngineLookAt = app::api::VialookLookAt;

TEST(PanoramaManager, LooksByPanAndTiltInFloatsOrAtAPlaceOnTheGround) {
    const auto byAngles = PanoramaManager::getLookAt(openapi::VialookLookAt(1.25, -0.5));
    EXPECT_EQ(byAngles.type, EngineLookAt::Type::PanTilt);
    // Both angles are exact in binary, so narrowing them to float loses nothing and plain equality
    // holds.
    EXPECT_EQ(byAngles.pan, 1.25F);
    EXPECT_EQ(byAngles.tilt, -0.5F);
    EXPECT_EQ(byAngles.position, Vector3d());

    const openapi::MapPoint place{127.0, 37.5};
    const auto atPlace = PanoramaManager::getLookAt(openapi::VialookLookAt(place));
    EXPECT_EQ(atPlace.type, EngineLookAt::Type::Position);
    // The place is projected to EPSG:3857 with height 0, and the angles stay at their defaults.
    EXPECT_EQ(atPlace.position, Vector3d(ZVCoordConverter::to3857(place), 0));
    EXPECT_EQ(atPlace.pan, 0.0F);
}

TEST(PanoramaManager, RefusesEveryCallBeforeTheControllerIsReadyEvenAnUnknownGesture) {
    // The module is never told of a controller, so readiness must be checked before the gesture
    // number: -1 and 1000 raise the same exception as 0.
    PanoramaManager panorama(std::make_shared<MapAppModule>(std::weak_ptr<app::IAppEngine>()));
    const std::int64_t types[] = {0, -1, 1000};
    for (const std::int64_t type : types) {
        EXPECT_THROW(panorama.setGestureEnable(true, type, "pano"), ZVInitializeException) << type;
    }
    EXPECT_THROW(panorama.unbindMinimap("pano"), ZVInitializeException);
}

}  // namespace
}  // namespace zarvo::bridge
