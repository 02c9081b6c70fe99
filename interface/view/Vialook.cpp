/*
 * Turns the host's calls on a panorama view into calls on two engine managers, which know the view
 * by its name. Requests, links and gestures are checked first, and a refused one leaves a warning
 * in the log. Answers come back through the `on...` methods, which raise the view's events and
 * then call the delegate, if there is one. The view itself keeps just the name of the map view it
 * is linked to, so that it can end the link when that map view is removed.
 */
#include "zarvo/openapi/view/Vialook.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "bridge/protocol/PanoramaProtocols.h"
#include "interface/module/Logger.h"
#include "interface/records/Angles.h"
#include "interface/records/Enumerations.h"
#include "interface/records/Places.h"
#include "interface/view/RemovedView.h"
#include "interface/view/ViewRects.h"

namespace zarvo::openapi {
namespace {

/// Why `what` cannot be a direction, as the end of a warning.
std::optional<std::string> faultOfAngles(const std::string& what, double pan, double tilt) {
    // Pan is checked before tilt, so when both are unsound the warning names the pan alone.
    if (auto fault = angles::FaultOf(pan, what + "'s pan")) return fault;
    return angles::FaultOf(tilt, what + "'s tilt");
}

// The fault text has no subject of its own, so `what` goes in front of it, as in "its marker 0's
// position" and then the fault.
std::optional<std::string> faultOfPlace(const std::string& what, const MapPoint& place) {
    const auto fault = places::FaultOf(place, /*needsCoordinate=*/true);
    return fault ? std::optional(what + " " + *fault) : std::nullopt;
}

/// The request's first value that no panorama could answer, as the end of a warning.
std::optional<std::string> faultOfRequest(const MapPoint& position,
                                          const std::vector<PanoramaMarker>& markers,
                                          const std::optional<VialookLookAt>& lookAt) {
    // The checks run in a fixed order, position, markers by index, look direction, and stop at the
    // first fault, so one request gives one warning.
    if (auto fault = faultOfPlace("its position", position)) return fault;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const PanoramaMarker& marker = markers[i];
        const std::string name = "its marker " + std::to_string(i);
        // Only the values that the marker's type uses are checked. A position marker that has no
        // position is checked as a default `MapPoint` instead of being skipped.
        auto fault =
            marker.markerType() == PanoramaMarkerType::position
                ? faultOfPlace(name + "'s position", marker.position().value_or(MapPoint()))
                : faultOfAngles(name, marker.pan(), marker.tilt());
        if (fault) return fault;
    }
    if (!lookAt) return std::nullopt;
    const std::string name = "its look direction";
    switch (lookAt->lookAtType()) {
        case VialookLookAtType::position:
            return faultOfPlace(name + "'s position", lookAt->position().value_or(MapPoint()));
        case VialookLookAtType::panTilt: return faultOfAngles(name, lookAt->pan(), lookAt->tilt());
        case VialookLookAtType::none: break;
    }
    return std::nullopt;
}

}  // namespace

Vialook::Vialook(std::string viewName, CGRect viewRect,
                 const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface)
    : ViewBase(MapType::vialook, std::move(viewName), viewRect, engineInterface),
      _manager(engineInterface->getManager<bridge::PanoramaManagerProtocol>()),
      _viewInfoManager(engineInterface->getManager<bridge::PanoramaViewInfoManagerProtocol>()) {}

Vialook::~Vialook() {
    _focusChangeEvent.removeAllHandlers();
    _viewResizedEvent.removeAllHandlers();
    _viewTappedEvent.removeAllHandlers();
}

// The base class hands out a `ViewBase` pointer, and the static cast is right because the object
// is a `Vialook`. It needs a `shared_ptr` that already owns the view, so it cannot be used in the
// constructor or destructor.
std::shared_ptr<Vialook> Vialook::_self() {
    return std::static_pointer_cast<Vialook>(shared_from_this());
}

void Vialook::_refuse(const char* operation, const std::string& fault) const {
    Logger::logWarn(std::string(operation) + " refused on view " + viewName() + ": " + fault);
}

bool Vialook::_isGone(const char* operation) const {
    return RefusedOnRemovedView(*this, operation);
}

void Vialook::requestVialook(const MapPoint& position, const std::optional<std::string>& panoID,
                             const std::vector<PanoramaMarker>& markers,
                             const std::optional<VialookLookAt>& lookAt) {
    // This comes before the checks on the values, so a removed view reports no invalid request
    // under a name that a new view may have taken.
    if (_isGone("requestVialook")) return;
    if (const auto fault = faultOfRequest(position, markers, lookAt)) {
        _refuse("requestVialook", *fault);
        // The fault is reported to the manager as well as logged, and the panorama request itself
        // is not sent.
        _manager->reportInvalidVialookRequest(viewName());
        return;
    }
    _manager->requestVialookWithPanoViewName(viewName(), panoID, position, markers, lookAt);
}

void Vialook::requestPrevVialook(std::int64_t index) {
    if (_isGone("requestPrevVialook")) return;
    // Zero is accepted and -1 is refused. No upper limit is checked here, since this class does
    // not keep the list of earlier panoramas.
    if (index < 0) {
        _refuse("requestPrevVialook", "its index " + std::to_string(index) + " is negative");
        _manager->reportInvalidVialookRequest(viewName());
        return;
    }
    _manager->requestPrevVialookWithPanoViewName(viewName(), index);
}

void Vialook::linkMapView(const std::string& mapViewName) {
    if (_isGone("linkMapView")) return;
    if (mapViewName == viewName()) {
        _refuse("linkMapView", mapViewName + " is this panorama view itself");
        return;
    }
    // A false answer is taken to mean that no map view has the name. The stored name changes only
    // after a successful bind, so a refused link leaves the earlier name in place.
    if (!_manager->bindMinimapWithMapViewName(mapViewName, viewName())) {
        _refuse("linkMapView", "no map view is named " + mapViewName);
        return;
    }
    _linkedMapViewName = mapViewName;
}

const std::optional<std::string>& Vialook::linkedMapViewName() const {
    // A removed view follows nothing: its link ended with it.
    static const std::optional<std::string> kNone;
    // The method returns a reference, so the empty answer must be an object that outlives the
    // call, hence the static one.
    return isRemoved() ? kNone : _linkedMapViewName;
}

void Vialook::onMapViewRemoved(const std::string& mapViewName) {
    // An empty optional equals no string, so a view without a link, or with a link to another map
    // view, leaves here and logs nothing.
    if (_linkedMapViewName != mapViewName) return;
    _linkedMapViewName.reset();
    _manager->unbindMinimap(viewName());
    Logger::logWarn("panorama view " + viewName() + " no longer follows map view " + mapViewName +
                    ": the map view has been removed; linkMapView links a new one");
}

// It may be called without a link: resetting an empty name changes nothing, and the unbind is sent
// all the same.
void Vialook::unlinkMapView() {
    if (_isGone("unlinkMapView")) return;
    _linkedMapViewName.reset();
    _manager->unbindMinimap(viewName());
}

void Vialook::refresh() {
    if (_isGone("refresh")) return;
    _viewInfoManager->forceRefresh(viewName());
}

bool Vialook::isEnabled() const {
    if (AnswersAsRemoved(*this)) return false;
    return _viewInfoManager->isVisible(viewName());
}

void Vialook::setEnabled(bool enabled) {
    if (_isGone("setEnabled")) return;
    _viewInfoManager->setVisible(enabled, viewName());
}

// Asks for the camera's direction at the middle of the view, in the view's own coordinates, so the
// origin of its rectangle is left out. A view of 800 x 600 at (100, 50) asks at (400, 300). A
// removed view answers 0 for both angles.
std::pair<double, double> Vialook::_orientation() const {
    if (AnswersAsRemoved(*this)) return {};
    const CGRect rect = viewRect();
    const auto angles = _manager->getPanoramaCameraOrientation(
        {rect.size.width / 2, rect.size.height / 2}, viewName());
    return {angles.yaw, angles.tilt};
}

// `pan` and `tilt` each ask the engine anew, so reading both makes two calls.
double Vialook::pan() const {
    return _orientation().first;
}

double Vialook::tilt() const {
    return _orientation().second;
}

void Vialook::setGestureEnable(GestureType type, bool enable) {
    if (_isGone("setGestureEnable")) return;
    // An enumeration can carry a number that is none of its values, so it is checked before it is
    // cast to the plain integer that the manager takes.
    if (const auto fault = enumerations::FaultOf(type, "its gesture")) {
        Logger::logWarn("setGestureEnable refused on view " + viewName() + ": " + *fault +
                        "; nothing changes");
        return;
    }
    _manager->setGestureEnable(enable, static_cast<std::int64_t>(type), viewName());
}

// `ViewBase::setViewRect` calls this after it has stored the rectangle. The warning names
// `setViewRect` because that is the call the host made.
void Vialook::_setViewport(CGRect rect) {
    if (_isGone("setViewRect")) return;
    _viewInfoManager->setViewport(viewName(), rect, shared_from_this());
}

bool Vialook::_takesViewRect(CGRect rect) const {
    return TakesViewRect(*this, rect, _largestDrawableSide());
}

void Vialook::onVialookRequestResultReceived(const std::string& panoID, const MapPoint& position,
                                             const std::vector<std::string>& prevItems,
                                             const std::vector<std::string>& addresses) {
    // The delegate is fetched once into a local, so the one that is tested is the one that is
    // called.
    if (const auto delegate = eventDelegate()) {
        delegate->vialookResultDidReceived(_self(), panoID, position, prevItems, addresses);
    }
}

void Vialook::onNoResult() {
    if (const auto delegate = eventDelegate()) delegate->noVialookResult(_self());
}

void Vialook::onRequestFailed() {
    if (const auto delegate = eventDelegate()) delegate->vialookRequestDidFailed(_self());
}

void Vialook::onInvalidRequest() {
    if (const auto delegate = eventDelegate()) delegate->invalidVialookRequest(_self());
}

// Unlike the other delegate calls here, this one passes the panorama's ID without the view.
void Vialook::onPanoramaUpdated(const std::string& panoID) {
    if (const auto delegate = eventDelegate()) delegate->panoramaUpdated(panoID);
}

void Vialook::onFocusChanged(bool focus, const MapPoint&) {
    // Taken before the event is raised: a handler may let go of the host's last reference, and
    // `self` keeps the view alive until the delegate has been called. The taps and resizes below
    // do the same.
    const auto self = _self();
    _focusChangeEvent.raise(focus);
    if (const auto delegate = eventDelegate()) delegate->vialookFocusDidChanged(self, focus);
}

void Vialook::onViewClicked(ClickType type, CGPoint point) {
    // Other kinds of click end here and reach neither the event nor the delegate.
    if (type != ClickType::singleTap) return;
    const auto self = _self();
    _viewTappedEvent.raise({.view = self, .point = point});
    if (const auto delegate = eventDelegate()) delegate->vialookDidTapped(self, point);
}

void Vialook::onViewResized() {
    const auto self = _self();
    _viewResizedEvent.raise(self);
    if (const auto delegate = eventDelegate()) delegate->vialookDidResized(self);
}

}  // namespace zarvo::openapi
