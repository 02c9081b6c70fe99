/*
 * Keeps info windows in a table by name and updates their sprite transforms when the view is about
 * to render. Initialising makes the listener and the placeholder window, enabling registers the
 * listener with the view, and disabling takes it off again. Windows may come and go in between, as
 * each draw walks what the table then holds.
 */
#include "zarvo/gui/InfoWindowLayer.h"

#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui {

InfoWindowLayer::InfoWindowLayer(IAppEngine* engine, view::IRenderView* view,
                                 const GuiLayerData& data,
                                 std::shared_ptr<base::event::EventListener> clickDelegate)
    : GuiLayerBase(engine, view, data, std::move(clickDelegate)) {}

InfoWindowLayer::~InfoWindowLayer() = default;

void InfoWindowLayer::_doInitialize() {
    GuiLayerBase::_doInitialize();
    // Made once and kept, so that disabling removes the very listener that enabling added.
    _preDrawListener = base::event::makeListener(this, &InfoWindowLayer::onPreDraw);
    _infoWindows.placeholder = std::make_shared<InfoWindow>(_engine, _view, this, InfoWindowData{});
}

void InfoWindowLayer::_doEnable() {
    GuiLayerBase::_doEnable();
    if (!_listening && _view) {
        _view->addEventListener(view::ViewEvent::PreRender, _preDrawListener);
        _listening = true;
    }
}

void InfoWindowLayer::_doDisable() {
    if (_listening && _view) {
        _view->removeEventListener(view::ViewEvent::PreRender, _preDrawListener);
        _listening = false;
    }
    GuiLayerBase::_doDisable();
}

void InfoWindowLayer::_doRelease() {
    _infoWindows.clear();
    // Dropped apart from the stored windows; like them it was given a raw pointer to this layer.
    _infoWindows.placeholder.reset();
    _preDrawListener.reset();
    GuiLayerBase::_doRelease();
}

std::shared_ptr<InfoWindow> InfoWindowLayer::addInfoWindow(const InfoWindowData& data) {
    // The maker captures the data by reference, so it must not be kept beyond this call.
    return _infoWindows.add(
        data.name, "A InfoWindow shape with the same ID( %s ) already exists.",
        [&] { return std::make_shared<InfoWindow>(_engine, _view, this, data); });
}

std::shared_ptr<InfoWindow> InfoWindowLayer::getInfoWindow(const std::string& id) const {
    return _infoWindows.get(id);
}

void InfoWindowLayer::removeInfoWindow(const std::string& id) {
    _infoWindows.remove(id);
}

void InfoWindowLayer::clearAllInfoWindows() {
    _infoWindows.clear();
}

void InfoWindowLayer::onPreDraw(const base::event::Event&) {
    for (const auto& [id, window] : _infoWindows.all())
        window->updateSpriteTransform();
}

}  // namespace zarvo::app::api::gui
