#pragma once
#pragma GCC visibility push(default)

#include <string>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/view/ViewTypes.h"

namespace zarvo::openapi {

class ZarvoMap;

/// Hears everything that happens on a map view, each time after the view's event handlers. The view
/// holds it weakly, so the host keeps it alive. Override what you need; calls come on the main
/// thread, during turns of the run loop. Positions are in WGS84 degrees.
class ZarvoMapEventDelegate {
public:
    virtual ~ZarvoMapEventDelegate() = default;

    virtual void zarvoMapFocusDidChanged(ZarvoMap&, bool /*focus*/) {}
    virtual void zarvoMapDidResized(ZarvoMap&) {}
    virtual void zarvoMapMarginDidUpdated(ZarvoMap&) {}

    /// A single tap anywhere, in points from the view's top left corner.
    virtual void zarvoMapDidTapped(ZarvoMap&, CGPoint) {}

    /// A single or double tap that hit no label.
    virtual void terrainDidTapped(ZarvoMap&, const MapPoint& /*position*/) {}
    virtual void terrainDidLongPressed(ZarvoMap&, const MapPoint& /*position*/) {}

    /// A single or double tap on a clickable label, the map's own included.
    virtual void poiDidTapped(ZarvoMap&, const std::string& /*layerID*/,
                              const std::string& /*poiID*/, const MapPoint& /*position*/) {}
    virtual void compassDidTapped(ZarvoMap&) {}

    virtual void cameraWillMove(ZarvoMap&, MoveBy) {}
    virtual void cameraDidStopped(ZarvoMap&, MoveBy) {}

    /// The outcome of ZarvoMap::changeViewInfoName, with the name that was asked for.
    virtual void onViewInfoChanged(ZarvoMap&, const std::string& /*viewInfoName*/) {}
    virtual void onViewInfoChangeFailure(ZarvoMap&, const std::string& /*viewInfoName*/) {}
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
