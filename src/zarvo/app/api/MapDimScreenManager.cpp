#include "zarvo/app/api/MapDimScreenManager.h"

namespace zarvo::app::api {

const std::shared_ptr<shape::DimScreenLayer>& MapDimScreenManager::getDimScreenLayer() {
    if (!_layer && !_refuseReleased("getDimScreenLayer")) {
        _layer = std::make_shared<shape::DimScreenLayer>(
            _engine, _view, shape::LayerData{.id = "highlight_on_dim_screen", .zOrder = 0});
        _layer->initialize();
        // Enabled with the view: a layer enabled while the view is hidden would stay in the passes
        // of the technique it has now, and a configuration that arrives meanwhile brings others.
        if (isEnable()) _layer->enable();
    }
    return _layer;
}

void MapDimScreenManager::clearAllShapes() {
    if (!_layer) return;
    _layer->clearAllShapes();
    _layer->setVisible(false);
}

void MapDimScreenManager::_doRelease() {
    // Kept, released, as the answer to later calls.
    if (_layer) _layer->release();
    _releaseResources();
}

void MapDimScreenManager::_doEnable() {
    if (_layer) _layer->enable();
}

void MapDimScreenManager::_doDisable() {
    if (_layer) _layer->disable();
}

}  // namespace zarvo::app::api
