#include "zarvo/openapi/view/Vialook.h"

#include <utility>

#include "bridge/protocol/PanoramaProtocols.h"
#include "interface/view/ViewRects.h"

namespace zarvo::openapi {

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

std::shared_ptr<Vialook> Vialook::_self() {
    return std::static_pointer_cast<Vialook>(shared_from_this());
}

void Vialook::requestVialook(const MapPoint& position, const std::optional<std::string>& panoID,
                             const std::vector<PanoramaMarker>& markers,
                             const std::optional<VialookLookAt>& lookAt) {
    _manager->requestVialookWithPanoViewName(viewName(), panoID, position, markers, lookAt);
}

void Vialook::requestPrevVialook(std::int64_t index) {
    _manager->requestPrevVialookWithPanoViewName(viewName(), index);
}

void Vialook::linkMapView(const std::string& mapViewName) {
    _linkedMapViewName = mapViewName;
    _manager->bindMinimapWithMapViewName(mapViewName, viewName());
}

void Vialook::unlinkMapView() {
    _linkedMapViewName.reset();
    _manager->unbindMinimap(viewName());
}

void Vialook::refresh() {
    _viewInfoManager->forceRefresh(viewName());
}

bool Vialook::isEnabled() const {
    return _viewInfoManager->isVisible(viewName());
}

void Vialook::setEnabled(bool enabled) {
    _viewInfoManager->setVisible(enabled, viewName());
}

std::pair<double, double> Vialook::_orientation() const {
    const CGRect rect = viewRect();
    const auto angles = _manager->getPanoramaCameraOrientation(
        {rect.size.width / 2, rect.size.height / 2}, viewName());
    return {angles.yaw, angles.tilt};
}

double Vialook::pan() const {
    return _orientation().first;
}

double Vialook::tilt() const {
    return _orientation().second;
}

void Vialook::setGestureEnable(GestureType type, bool enable) {
    _manager->setGestureEnable(enable, static_cast<std::int64_t>(type), viewName());
}

void Vialook::_setViewport(CGRect rect) {
    _viewInfoManager->setViewport(viewName(), rect, shared_from_this());
}

bool Vialook::_takesViewRect(CGRect rect) const {
    return TakesViewRect(*this, rect, _largestDrawableSide());
}

void Vialook::onVialookRequestResultReceived(const std::string& panoID, const MapPoint& position,
                                             const std::vector<std::string>& prevItems,
                                             const std::vector<std::string>& addresses) {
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

void Vialook::onPanoramaUpdated(const std::string& panoID) {
    if (const auto delegate = eventDelegate()) delegate->panoramaUpdated(panoID);
}

void Vialook::onFocusChanged(bool focus, const MapPoint&) {
    const auto self = _self();
    _focusChangeEvent.raise(focus);
    if (const auto delegate = eventDelegate()) delegate->vialookFocusDidChanged(self, focus);
}

void Vialook::onViewClicked(ClickType type, CGPoint point) {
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
