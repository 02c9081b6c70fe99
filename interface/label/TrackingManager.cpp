#include "zarvo/openapi/label/TrackingManager.h"

#include "interface/label/LabelSending.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/label/Poi.h"

namespace zarvo::openapi {

bool TrackingManager::_isRefused(const char* operation) const {
    const auto view = _link.view();
    return view && RefusedOnRemovedView(*view, operation);
}

void TrackingManager::startTrackingPoi(const Poi& poi) {
    if (_isRefused("startTrackingPoi")) return;
    // A removed POI has been cut off from its view, and one of another view is not this one's:
    // the ID of either might name another POI here, or none.
    if (_isTracking || !_link.leadsTo(poi.view())) return;
    _link.send(&bridge::MapTrackingManagerProtocol::startTrackingPoi, poi.itemID(), poi.layerID());
    _isTracking = true;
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
    // A view that is gone or removed tracks nothing, whatever it was asked before.
    const auto view = _link.view();
    return _isTracking && view && !view->isRemoved();
}

void TrackingManager::setTrackingRoll(bool roll) {
    if (_isRefused("setTrackingRoll")) return;
    _isTrackingRoll = roll;
    _link.send(&bridge::MapTrackingManagerProtocol::setTrackingRoll, roll);
}

}  // namespace zarvo::openapi
