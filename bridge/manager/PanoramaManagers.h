#pragma once

#include "bridge/module/APIManager.h"
#include "bridge/protocol/PanoramaProtocols.h"

namespace zarvo::app::api {
struct VialookLookAt;
}

namespace zarvo::bridge {

/// Carries a panorama view's requests to the engine, turning places into EPSG:3857 and points into
/// pixels.
class PanoramaManager final : public PanoramaManagerProtocol, private APIManager {
public:
    using APIManager::APIManager;

    void requestVialookWithPanoViewName(
        const std::string& viewName, const std::optional<std::string>& panoID,
        const openapi::MapPoint& position, const std::vector<openapi::PanoramaMarker>& markers,
        const std::optional<openapi::VialookLookAt>& lookAt) override;
    void requestPrevVialookWithPanoViewName(const std::string& viewName,
                                            std::int64_t index) override;
    void reportInvalidVialookRequest(const std::string& viewName) override;
    bool bindMinimapWithMapViewName(const std::string& mapViewName,
                                    const std::string& panoViewName) override;
    void unbindMinimap(const std::string& panoViewName) override;
    void setGestureEnable(bool enable, std::int64_t gestureType,
                          const std::string& viewName) override;
    EulerAngle getPanoramaCameraOrientation(platform::CGPoint point,
                                            const std::string& viewName) const override;

    /// The engine's form of a look direction: a place in EPSG:3857 on the ground, or a pan and a
    /// tilt narrowed to floats.
    static app::api::VialookLookAt getLookAt(const openapi::VialookLookAt& lookAt);
};

/// A panorama view's visibility, pictures and place.
class PanoramaViewInfoManager final : public PanoramaViewInfoManagerProtocol, private APIManager {
public:
    using APIManager::APIManager;

    void setVisible(bool visible, const std::string& viewName) override;
    bool isVisible(const std::string& viewName) const override;
    void forceRefresh(const std::string& viewName) override;
    void setViewport(const std::string& viewName, platform::CGRect rect,
                     std::shared_ptr<openapi::NativeEventDelegate> view) override;
};

}  // namespace zarvo::bridge
