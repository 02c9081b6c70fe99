#include "zarvo/openapi/label/TrackingManager.h"

#include "interface/label/LabelSending.h"
#include "interface/module/Logger.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/label/Poi.h"

namespace zarvo::openapi {

bool TrackingManager::_isRefused(const char* operation) const {
    const auto view = _link.view();
    return view && RefusedOnRemovedView(*view, operation);
}

void TrackingManager::startTrackingPoi(const Poi& poi) {
    if (_isRefused("startTrackingPoi")) return;
    if (isTracking()) return;
    // A removed POI has been cut off from its view, and one of another view is not this one's:
    // the ID of either might name another POI here, or none.
    if (!_link.leadsTo(poi.view())) {
        const std::string why = poi.view() ? "it is on another map view"
                                           : "it has been removed; add it again and track the "
                                             "object that it gives";
        Logger::logWarn("startTrackingPoi refused for POI " + poi.itemID() + " of layer " +
                        poi.layerID() + ": " + why + "; the camera stays");
        return;
    }
    _link.send(&bridge::MapTrackingManagerProtocol::startTrackingPoi, poi.itemID(), poi.layerID());
    _isTracking = true;
    _tracked = poi.weak_from_this();
}

void TrackingManager::stopTracking() {
    if (_isRefused("stopTracking")) {
        // The tracking ended with the view.
        _isTracking = false;
        return;
    }
    if (!_isTracking) return;
    _link.send(&bridge::MapTrackingManagerProtocol::stopTracking);
    _isTracking = false;
}

bool TrackingManager::isTracking() const {
    // A view that is gone or removed tracks nothing, whatever it was asked before, and the engine
    // lets go of a POI that has been removed.
    const auto view = _link.view();
    const auto tracked = _tracked.lock();
    return _isTracking && view && !view->isRemoved() && tracked && tracked->view() == view;
}

void TrackingManager::setTrackingRoll(bool roll) {
    if (_isRefused("setTrackingRoll")) return;
    _isTrackingRoll = roll;
    _link.send(&bridge::MapTrackingManagerProtocol::setTrackingRoll, roll);
}

}  // namespace zarvo::openapi
