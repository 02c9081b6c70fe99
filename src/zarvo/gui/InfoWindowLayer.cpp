#include "zarvo/gui/InfoWindowLayer.h"

#include "zarvo/common/Log.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui {

InfoWindowLayer::InfoWindowLayer(IAppEngine* engine, view::IRenderView* view,
                                 const GuiLayerData& data,
                                 std::shared_ptr<base::event::EventListener> clickDelegate)
    : GuiLayerBase(engine, view, data, std::move(clickDelegate)) {}

InfoWindowLayer::~InfoWindowLayer() = default;

void InfoWindowLayer::_doInitialize() {
    GuiLayerBase::_doInitialize();
    _preDrawListener = base::event::makeListener(this, &InfoWindowLayer::onPreDraw);
    _defaultInfoWindow = std::make_shared<InfoWindow>(_engine, _view, this, InfoWindowData{});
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
    clearAllInfoWindows();
    _defaultInfoWindow.reset();
    _preDrawListener.reset();
    GuiLayerBase::_doRelease();
}

std::shared_ptr<InfoWindow> InfoWindowLayer::addInfoWindow(const InfoWindowData& data) {
    if (const auto found = _infoWindows.find(data.name); found != _infoWindows.end()) {
        common::log2Warn(common::kCoreTag,
                         "A InfoWindow shape with the same ID( %s ) already exists.",
                         data.name.c_str());
        return found->second;
    }
    auto window = std::make_shared<InfoWindow>(_engine, _view, this, data);
    _infoWindows.emplace(data.name, window);
    window->initialize();
    window->enable();
    return window;
}

std::shared_ptr<InfoWindow> InfoWindowLayer::getInfoWindow(const std::string& id) const {
    const auto found = _infoWindows.find(id);
    return found == _infoWindows.end() ? _defaultInfoWindow : found->second;
}

void InfoWindowLayer::removeInfoWindow(const std::string& id) {
    const auto found = _infoWindows.find(id);
    if (found == _infoWindows.end()) return;
    const auto window = found->second;
    _infoWindows.erase(found);
    window->release();
}

void InfoWindowLayer::clearAllInfoWindows() {
    auto windows = std::move(_infoWindows);
    _infoWindows.clear();
    for (const auto& [id, window] : windows) window->release();
}

void InfoWindowLayer::onPreDraw(const base::event::Event&) {
    for (const auto& [id, window] : _infoWindows) window->updateSpriteTransform();
}

}  // namespace zarvo::app::api::gui
