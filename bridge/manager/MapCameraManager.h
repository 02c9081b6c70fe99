/*
 * Lets the host drive and read the camera of whichever view it names. Commands return nothing, as
 * their outcome is settled when the queued work runs, while the const getters hand a value
 * straight back. Two private templates stand ready for work that needs a camera reader. The base
 * is inherited privately, so its posting and querying stay out of reach of callers, who see the
 * protocol alone.
 */
#pragma once

#include "bridge/module/APIManager.h"
#include "bridge/protocol/MapCameraManagerProtocol.h"

namespace zarvo::bridge {

/// Resolves the host's camera updates into engine moves when their commands run, and answers camera
/// questions from the view's snapshot.
class MapCameraManager final : public MapCameraManagerProtocol, private APIManager {
public:
    using APIManager::APIManager;

    void moveCameraWithCameraUpdate(const openapi::CameraUpdate& update,
                                    const std::string& viewName, bool callback) override;
    void animateCameraWithCameraUpdate(const openapi::CameraUpdate& update,
                                       const openapi::CameraAnimationOptions& options,
                                       const std::string& viewName, bool callback) override;
    void resetOrientation(const std::string& viewName, bool callback) override;
    void enableBackToNorthDuringAutoElevationAnimation(bool enable,
                                                       const std::string& viewName) override;
    void setAnimationEnabled(bool enabled, const std::string& viewName) override;

    Vector3 getCameraPosition(const std::string& viewName) const override;
    EulerAngle getCameraOrientation(const std::string& viewName) const override;
    double getRotationAngle(const std::string& viewName) const override;
    double getTiltAngle(const std::string& viewName) const override;
    bool canShowArea(const openapi::AreaRect& area, platform::CGRect viewRect, std::int64_t level,
                     float weight, const std::string& viewName) const override;
    double getHeightAtLevel(std::int64_t level, const std::string& viewName) const override;
    int getZoomLevelofMapView(const std::string& viewName) const override;
    Vector3 getTargetPoint(const std::string& viewName) const override;
    openapi::MapPoint getMapPoint(const std::string& viewName, int offsetX,
                                  int offsetY) const override;

private:
    /// `post` and `query` for work that takes a CameraReader.
    template <class Work>
    void _move(const std::string& viewName, Work work) const;
    // The return type is deduced from the body, so the definition has to come before the first use
    // in any source file that calls this. A call placed above the definition does not compile.
    template <class Work>
    auto _read(const std::string& viewName, Work work) const;
};

}  // namespace zarvo::bridge
