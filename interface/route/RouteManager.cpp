/*
 * Keeps the route layers and style sets of one view and passes their creation and removal to the
 * bridge. For each style set it records the number of styles, which Route and RouteLayer read to
 * refuse an unknown set or to warn of an index past its end. Each new layer gets the bridge
 * manager and a link to the map, so it sends its own commands from then on. Removing a layer or
 * disposing of the manager detaches the layers concerned, so handles that the host still holds
 * stop sending.
 */
#include "zarvo/openapi/route/RouteManager.h"

#include "bridge/protocol/MapRouteManagerProtocol.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Styles.h"
#include "interface/records/Texts.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

// The view must be alive here, as the locked pointer is used at once. _manager is initialised from
// _view, so _view has to stay declared before it in the class.
RouteManager::RouteManager(std::weak_ptr<ViewBase> view)
    : _view(std::move(view)),
      _manager(_view.lock()->engineInterface()->getManager<bridge::MapRouteManagerProtocol>()) {}

// Once the view is gone or removed this does nothing and logs nothing. A bad name or a fault in
// the set stops the call, while a pattern without an image brings only a warning.
void RouteManager::addRouteStyleSet(const RouteStyleSet& styleSet) {
    if (const auto view = _view.lock(); view && !view->isRemoved()) {
        const std::string item = texts::ItemNamed("style set", styleSet.styleSetID);
        if (Refuses("addRouteStyleSet", item, texts::FaultOfName(styleSet.styleSetID),
                    "nothing is added") ||
            Refuses("addRouteStyleSet", item, styles::FaultOf(styleSet), "nothing is added")) {
            return;
        }
        // The engine's own line for a missing image names nothing.
        for (std::size_t index = 0; index < styleSet.patterns.size(); ++index) {
            if (styleSet.patterns[index].pattern) continue;
            Logger::logWarn("addRouteStyleSet for style set " + styleSet.styleSetID +
                            ": its pattern " + std::to_string(index) +
                            " has no image, so an empty placeholder stands in");
        }
        _manager->createRouteStyleSet(styleSet.styles, styleSet.patterns, styleSet.styleSetID,
                                      view->viewName());
        // The set is recorded only past the checks, so _hasStyleSet says yes only to sets that
        // were handed to the engine.
        _styleSets.emplace(styleSet.styleSetID, styleSet.styles.size());
    }
}

bool RouteManager::_hasStyleSet(const std::string& styleSetID) const {
    return _styleSets.contains(styleSetID);
}

// An unknown set gives 0, the same as a set without styles, so callers ask _hasStyleSet first to
// tell them apart.
std::size_t RouteManager::_styleCount(const std::string& styleSetID) const {
    const auto found = _styleSets.find(styleSetID);
    return found != _styleSets.end() ? found->second : 0;
}

// An ID already in use gives back the layer that holds it, and the new zOrder is ignored: after
// adding "a" with 2, adding "a" with 5 returns the first layer, its order unchanged.
std::shared_ptr<RouteLayer> RouteManager::addRouteLayer(const std::string& layerID,
                                                        std::int64_t zOrder) {
    if (auto existing = getRouteLayer(layerID)) {
        Logger::logWarn("RouteLayer " + layerID + " already exists.");
        return existing;
    }
    const auto view = _view.lock();
    if (Refuses("addRouteLayer", texts::ItemNamed("layer", layerID), texts::FaultOfName(layerID),
                "nothing is added") ||
        RefusedForRemovedView(view, "addRouteLayer", "layer " + layerID)) {
        return nullptr;
    }
    TellCapped("addRouteLayer", texts::ItemNamed("layer", layerID),
               amounts::CapOfStored<std::int32_t>(zOrder, "its zOrder"));
    // The layer object and the engine are given this same value, so the two agree on the order.
    const auto held = amounts::Held<std::int32_t>(zOrder);
    std::shared_ptr<RouteLayer> layer(
        new RouteLayer(layerID, held, _manager, std::dynamic_pointer_cast<ZarvoMap>(view)));
    _layers.emplace(layerID, layer);
    _manager->createRouteLayer(layerID, held, view->viewName());
    return layer;
}

std::shared_ptr<RouteLayer> RouteManager::getRouteLayer(const std::string& layerID) const {
    const auto found = _layers.find(layerID);
    return found != _layers.end() ? found->second : nullptr;
}

void RouteManager::removeRouteLayer(const std::string& layerID) {
    const auto entry = _layers.extract(layerID);
    if (!entry) {
        Logger::logWarn("removeRouteLayer refused: no route layer has the ID " +
                        texts::Shown(layerID) + "; nothing is removed");
        return;
    }
    // Detaching does not wait for the view check, so the layer and its routes are cut even when
    // there is no view left to tell.
    entry.mapped()->_detach();
    if (const auto view = _view.lock(); view && !view->isRemoved()) {
        _manager->removeRouteLayer(layerID, view->viewName());
    }
}

// No removal commands are sent for the layers. With _view reset, a later addRouteStyleSet does
// nothing.
void RouteManager::dispose() {
    for (const auto& [layerID, layer] : std::exchange(_layers, {}))
        layer->_detach();
    _view.reset();
}

}  // namespace zarvo::openapi
