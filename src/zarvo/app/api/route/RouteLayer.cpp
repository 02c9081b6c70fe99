#include "zarvo/app/api/route/RouteLayer.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::route {
namespace {

/// The technique's passes of this name draw the lines, then the patterns.
constexpr char kPassName[] = "route";

std::shared_ptr<scene::layer::ILayer> makeSceneLayer(const std::string& name) {
    auto layer = scene::factory::LayerFactory::CreateOrderedLayer(name);
    // Widths are in pixels and only the shader applies them, so the meshes have no true bounds.
    layer->setCheckFrustum(false);
    layer->setCollisionable(false);
    layer->setEnable(true);
    return layer;
}

}  // namespace

void RouteLayer::_doInitialize() {
    // Scene layers are found by name, and a host may well choose one that the map uses.
    const std::string name = getId() + '#' + std::to_string(AppObjectKey::Next().column);
    _lineLayer = makeSceneLayer(name);
    _patternLayer = makeSceneLayer(name + "_p");
    _routes.setPlaceholder(
        std::make_shared<Route>(_engine, _view, _lineLayer, _patternLayer, RouteData{}));
}

void RouteLayer::_doEnable() {
    const auto& scene = _view->getSceneManager();
    scene->addLayer(_lineLayer, false);
    scene->addLayer(_patternLayer, false);
    const auto& passes = _view->getEffectTechnique()->getPasses(kPassName);
    if (!passes.empty()) passes[0]->addLayerInfo({.name = _lineLayer->getId(), .order = _zOrder});
    if (passes.size() > 1) {
        passes[1]->addLayerInfo({.name = _patternLayer->getId(), .order = _zOrder});
    }
}

void RouteLayer::_doDisable() {
    // A view that is being released may have dropped its technique or its scene already.
    if (const auto& technique = _view->getEffectTechnique()) {
        const auto& passes = technique->getPasses(kPassName);
        if (!passes.empty()) passes[0]->removeLayerInfo(_lineLayer->getId());
        if (passes.size() > 1) passes[1]->removeLayerInfo(_patternLayer->getId());
    }
    if (const auto& scene = _view->getSceneManager()) {
        scene->removeLayer(_lineLayer);
        scene->removeLayer(_patternLayer);
    }
}

void RouteLayer::_doRelease() {
    _initializer.cancelAll();
    _routes.release();
    if (_lineLayer) std::exchange(_lineLayer, nullptr)->release();
    if (_patternLayer) std::exchange(_patternLayer, nullptr)->release();
}

void RouteLayer::setVisible(bool visible) {
    if (!_lineLayer) return;
    _lineLayer->setVisible(visible);
    _patternLayer->setVisible(visible);
    _engine->needDrawing();
}

bool RouteLayer::isVisible() const {
    return _lineLayer && _lineLayer->getVisible();
}

std::shared_ptr<Route> RouteLayer::addRoute(const RouteData& data, Callback callback) {
    if (_refuseReleased("addRoute")) return _routes.get(data.id);
    if (_routes.contains(data.id)) {
        common::log2Warn(common::kCoreTag, "A route shape with the same ID( %s ) already exists.",
                         common::LogText(data.id).c_str());
        return _routes.get(data.id);
    }
    auto route = _routes.add(data.id, [&] {
        return std::make_shared<Route>(_engine, _view, _lineLayer, _patternLayer, data);
    });
    _initializer.initializeObject(_routes.entries(), route, "add route", std::move(callback));
    return route;
}

void RouteLayer::removeRoute(const std::string& id, const Callback& callback) {
    // A released layer holds no routes any more.
    if (_refuseReleased("removeRoute")) {
        if (callback) callback();
        return;
    }
    _routes.remove(id);
    _engine->needDrawing();
    if (callback) callback();
}

void RouteLayer::clearAllRoutes() {
    if (_refuseReleased("clearAllRoutes")) return;
    _initializer.cancelAll();
    _routes.clear();
    _engine->needDrawing();
}

}  // namespace zarvo::app::api::route
