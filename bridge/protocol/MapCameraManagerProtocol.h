#pragma once

#include <string>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/camera/CameraUpdate.h"

namespace zarvo::bridge {

/// A position in EPSG:3857 metres and a height in metres.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// In radians.
struct EulerAngle {
    double yaw = 0;
    double tilt = 0;
    double rotation = 0;
};

/// Moves and reads a map view's camera. A move sent with `callback` set reports its end through
/// NativeEventDelegate::onCameraCallback.
class MapCameraManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapCameraManagerProtocol";

    virtual void moveCameraWithCameraUpdate(const openapi::CameraUpdate& update,
                                            const std::string& viewName, bool callback) = 0;
    virtual void animateCameraWithCameraUpdate(const openapi::CameraUpdate& update,
                                               const openapi::CameraAnimationOptions& options,
                                               const std::string& viewName, bool callback) = 0;
    virtual void resetOrientation(const std::string& viewName, bool callback) = 0;
    virtual void enableBackToNorthDuringAutoElevationAnimation(bool enable,
                                                               const std::string& viewName) = 0;
    virtual void setAnimationEnabled(bool enabled, const std::string& viewName) = 0;

    virtual Vector3 getCameraPosition(const std::string& viewName) const = 0;
    virtual EulerAngle getCameraOrientation(const std::string& viewName) const = 0;

    /// From 0 to 2π.
    virtual double getRotationAngle(const std::string& viewName) const = 0;
    virtual double getTiltAngle(const std::string& viewName) const = 0;

    virtual bool canShowArea(const openapi::AreaRect& area, platform::CGRect viewRect,
                             std::int64_t level, float weight,
                             const std::string& viewName) const = 0;
    virtual double getHeightAtLevel(std::int64_t level, const std::string& viewName) const = 0;
    virtual int getZoomLevelofMapView(const std::string& viewName) const = 0;

    /// The ground under the centre of the virtual viewport, with the camera's height as z.
    virtual Vector3 getTargetPoint(const std::string& viewName) const = 0;

    /// The offsets are points from the view's top left corner.
    virtual openapi::MapPoint getMapPoint(const std::string& viewName, int offsetX,
                                          int offsetY) const = 0;
};

}  // namespace zarvo::bridge
