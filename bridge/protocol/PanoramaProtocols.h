#pragma once

// The two managers of a street-level panorama view.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "bridge/protocol/MapCameraManagerProtocol.h"
#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/view/NativeEventDelegate.h"
#include "zarvo/openapi/view/VialookRecords.h"

namespace zarvo::bridge {

/// Requests panoramas and moves among them; results come back as NativeEventDelegate reports.
class PanoramaManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "PanoramaManagerProtocol";

    /// Without an id, the panorama nearest the position.
    virtual void requestVialookWithPanoViewName(
        const std::string& viewName, const std::optional<std::string>& panoID,
        const openapi::MapPoint& position, const std::vector<openapi::PanoramaMarker>& markers,
        const std::optional<openapi::VialookLookAt>& lookAt) = 0;
    /// An index past the earlier panoramas, 2^32 and above among them, ends as no result.
    virtual void requestPrevVialookWithPanoViewName(const std::string& viewName,
                                                    std::int64_t index) = 0;
    /// Tells the view, in a later frame as any outcome, that its host made a request that no
    /// panorama can answer.
    virtual void reportInvalidVialookRequest(const std::string& viewName) = 0;
    /// False, sending nothing, when no map view has that name.
    [[nodiscard]] virtual bool bindMinimapWithMapViewName(const std::string& mapViewName,
                                                          const std::string& panoViewName) = 0;
    virtual void unbindMinimap(const std::string& panoViewName) = 0;
    /// Types the engine does not know are ignored.
    virtual void setGestureEnable(bool enable, std::int64_t gestureType,
                                  const std::string& viewName) = 0;
    /// The look direction through a point of the view, in points: the pan clockwise from north
    /// and the tilt below the horizon, in radians.
    virtual EulerAngle getPanoramaCameraOrientation(platform::CGPoint point,
                                                    const std::string& viewName) const = 0;
};

/// A panorama view's place and visibility. Rectangles are in points.
class PanoramaViewInfoManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "PanoramaViewInfoManagerProtocol";

    virtual void setVisible(bool visible, const std::string& viewName) = 0;
    virtual bool isVisible(const std::string& viewName) const = 0;
    /// Loads the panorama's pictures again.
    virtual void forceRefresh(const std::string& viewName) = 0;
    /// Tells `view` once the change is applied.
    virtual void setViewport(const std::string& viewName, platform::CGRect rect,
                             std::shared_ptr<openapi::NativeEventDelegate> view) = 0;
};

}  // namespace zarvo::bridge
