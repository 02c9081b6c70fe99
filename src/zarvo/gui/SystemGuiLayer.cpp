/*
 * Creates the compass and the scale bar when they are first asked for, keeps one of each, and
 * releases them before the layer's base.
 */
#include "zarvo/gui/SystemGuiLayer.h"

namespace zarvo::app::api::gui {

SystemGuiLayer::SystemGuiLayer(IAppEngine* engine, view::IRenderView* view,
                               const GuiLayerData& data,
                               std::shared_ptr<base::event::EventListener> clickDelegate)
    : GuiLayerBase(engine, view, data, std::move(clickDelegate)) {}

SystemGuiLayer::~SystemGuiLayer() = default;

std::shared_ptr<Compass> SystemGuiLayer::getCompass() {
    if (!_compass) {
        _compass = std::make_shared<Compass>(_engine, _view, this);
        // Initialized before it is enabled, as enabling may already show the widget.
        _compass->initialize();
        _compass->enable();
    }
    return _compass;
}

std::shared_ptr<ScaleBar> SystemGuiLayer::getScaleBar() {
    if (!_scaleBar) {
        _scaleBar = std::make_shared<ScaleBar>(_engine, _view, this);
        _scaleBar->initialize();
        _scaleBar->enable();
    }
    return _scaleBar;
}

void SystemGuiLayer::_doRelease() {
    // Null when the compass was never requested. Resetting the pointer means that a later
    // getCompass() would build a new one.
    if (_compass) _compass->release();
    _compass.reset();
    if (_scaleBar) _scaleBar->release();
    _scaleBar.reset();
    GuiLayerBase::_doRelease();
}

}  // namespace zarvo::app::api::gui
