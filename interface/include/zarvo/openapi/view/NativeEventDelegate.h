#pragma once
#pragma GCC visibility push(default)

#include <string>
#include <vector>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/view/ViewTypes.h"

namespace zarvo::openapi {

enum class ClickType { singleTap = 0, doubleTap = 1, longTap = 2, other = 3 };

/// How the library reports to a view object what happened in its engine view. Hosts neither call
/// nor implement it. Reports come on the main thread, and the caller keeps the view alive.
/// Installed because every view is one: a host hears the same events through the view's event
/// handlers and delegates instead.
class NativeEventDelegate {
public:
    virtual ~NativeEventDelegate() = default;

    // Taps and focus.
    virtual void onTerrainClicked(ClickType, const MapPoint& /*position*/) {}
    virtual void onViewClicked(ClickType, CGPoint) {}
    virtual void onLabelItem(const std::string& /*itemID*/, const std::string& /*layerID*/,
                             ClickType, const MapPoint& /*position*/) {}
    virtual void onFocusChanged(bool /*focus*/, const MapPoint& /*point*/) {}

    // Widgets.
    virtual void onGuiClicked(const std::string& /*guiName*/,
                              const std::string& /*componentName*/) {}
    virtual void onGui(const std::string& /*guiName*/, const std::string& /*componentName*/,
                       AnimationState) {}
    virtual void onGuiMoveEvent(const std::string& /*guiName*/, const MapPoint& /*position*/) {}

    // The camera.
    virtual void onMoveStarted(MoveBy) {}
    virtual void onMoveEnded(MoveBy) {}
    /// Not `finished` for a move that was refused when its turn came.
    virtual void onCameraCallback(bool /*finished*/) {}

    // Panorama requests.
    virtual void onVialookRequestResultReceived(const std::string& /*panoID*/,
                                                const MapPoint& /*position*/,
                                                const std::vector<std::string>& /*prevItems*/,
                                                const std::vector<std::string>& /*addresses*/) {}
    virtual void onNoResult() {}
    virtual void onRequestFailed() {}
    virtual void onInvalidRequest() {}
    virtual void onPanoramaUpdated(const std::string& /*panoID*/) {}

    // The view itself.
    virtual void resizeCallback() {}
    virtual void onMarginUpdated() {}
    virtual void onViewInfoChanged() {}
    virtual void onViewInfoChangeFailure() {}

    /// The controller is removing the view.
    virtual void clear() {}
    /// The controller has removed another view, a map view of that name.
    virtual void onMapViewRemoved(const std::string& /*mapViewName*/) {}
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
