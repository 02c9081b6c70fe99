/*
 * Moves a route's two shapes in and out of their scene layers and swaps in rebuilt components. The
 * shapes are in the layers only while the route is both shown and enabled, so showing and enabling
 * may come in either order. `_shown` records the host's wish and `_inLayers` the actual state.
 * While in the layers, the route listens for the pre-render event and passes it on to its
 * components.
 */
#include "zarvo/app/api/route/Route.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/route/component/RouteComponents.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::app::api::route {

Route::Route(IAppEngine* engine, view::IRenderView* view,
             std::shared_ptr<scene::layer::ILayer> lineLayer,
             std::shared_ptr<scene::layer::ILayer> patternLayer, const RouteData& data)
    : ApiObjectBase(engine, view, data.id),
      _lineLayer(std::move(lineLayer)),
      _patternLayer(std::move(patternLayer)),
      _components(std::make_shared<component::RouteComponents>(engine, view, data)),
      _changes(engine, view, data.id),
      _zOrder(data.zOrder) {}

Route::~Route() = default;

void Route::show() {
    // The layers are gone after a release, so a released route can't be shown again.
    if (_shown || !_lineLayer) return;
    _shown = true;
    // If the route isn't enabled yet, `_adoptShapes` reads `_shown` later and adds the shapes
    // then.
    if (isEnable()) _putIntoLayers();
}

void Route::hide() {
    if (!std::exchange(_shown, false)) return;
    if (isEnable()) _takeOutOfLayers();
}

void Route::setZOrder(std::int32_t zOrder) {
    _zOrder = zOrder;
    // An ordered layer places a shape when it is added.
    if (_inLayers) {
        _takeOutOfLayers();
        _putIntoLayers();
    }
}

void Route::changeDataAndStyle(std::vector<RoutePointsData> segments,
                               std::shared_ptr<style::RouteStyle> style) {
    if (_refuseReleased("changeDataAndStyle")) return;
    auto components = _components->createComponents(std::move(segments), std::move(style));
    // The lambda holds its own reference, so the move below doesn't empty it.
    auto install = [this, components] {
        const bool enabled = isEnable();
        // The old shapes must leave first, as the new ones are added under the same key.
        if (_inLayers) _takeOutOfLayers();
        std::exchange(_components, components)->release();
        // Otherwise the next `_doEnable` adopts the new shapes.
        if (enabled) _adoptShapes();
    };
    _changes.initializeComponent(std::move(components), std::move(install),
                                 "Change a route data and style");
}

void Route::release() {
    // Needs the layers, so it comes before they are dropped.
    hide();
    _lineLayer.reset();
    _patternLayer.reset();
    ApiObjectBase::release();
}

void Route::_doInitialize() {
    _components->initialize();
    _changes.initialize();
}

void Route::_doEnable() {
    _adoptShapes();
    _changes.enable();
}

void Route::_doDisable() {
    _changes.disable();
    // Leaves `_shown` alone, so enabling again brings the route back.
    if (_inLayers) _takeOutOfLayers();
    _components->disable();
}

void Route::_doRelease() {
    _changes.release();
    _components->release();
    _lineShape.reset();
    _patternShape.reset();
}

void Route::_adoptShapes() {
    _components->enable();
    _lineShape = _components->getShape();
    _patternShape = _components->getPatternShape();
    for (const auto& shape : {_lineShape, _patternShape}) {
        shape->setScale(Vector3d::UnitScale());
        shape->updateTransform();
    }
    if (_shown) _putIntoLayers();
}

void Route::_putIntoLayers() {
    // There are no shapes before the first enable and no layers after a release.
    if (!_lineShape || !_lineLayer) return;
    _lineShape->setZOrder(_zOrder);
    _patternShape->setZOrder(_zOrder);
    _lineLayer->addShape(_key, _lineShape);
    _patternLayer->addShape(_key, _patternShape);
    _updates = _engine->subscribe(EngineEvent::PreRender, this, &Route::_onUpdate);
    _inLayers = true;
    _engine->needDrawing();
}

void Route::_takeOutOfLayers() {
    _inLayers = false;
    _updates = {};
    if (_lineLayer) _lineLayer->removeShape(_key);
    if (_patternLayer) _patternLayer->removeShape(_key);
    if (_engine) _engine->needDrawing();
}

void Route::_onUpdate() {
    if (_inLayers) _components->update();
}

}  // namespace zarvo::app::api::route
