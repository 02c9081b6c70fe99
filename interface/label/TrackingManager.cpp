#include "zarvo/openapi/label/TrackingManager.h"

#include "interface/label/LabelSending.h"
#include "zarvo/openapi/label/Poi.h"

namespace zarvo::openapi {

void TrackingManager::startTrackingPoi(const Poi& poi) {
    // A removed POI has been cut off from its view, and one of another view is not this one's:
    // the ID of either might name another POI here, or none.
    if (_isTracking || !_link.leadsTo(poi.view())) return;
    _link.send(&bridge::MapTrackingManagerProtocol::startTrackingPoi, poi.itemID(), poi.layerID());
    _isTracking = true;
}

void TrackingManager::stopTracking() {
    if (!_isTracking) return;
    _link.send(&bridge::MapTrackingManagerProtocol::stopTracking);
    _isTracking = false;
}

void TrackingManager::setTrackingRoll(bool roll) {
    _isTrackingRoll = roll;
    _link.send(&bridge::MapTrackingManagerProtocol::setTrackingRoll, roll);
}

}  // namespace zarvo::openapi
