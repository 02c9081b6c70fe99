/*
 * Keeps the handles of a layer's routes by ID and passes their creation, display and removal on to
 * the engine. _routes is the layer's own record: addRoute enters a handle there before it sends
 * the route, and lookups read it without asking the engine. A layer without a _manager works on
 * that record alone and sends nothing. Whatever takes a handle out of _routes also cuts it, so a
 * handle that the host still holds stops sending.
 */
#include "zarvo/openapi/route/RouteLayer.h"

#include "bridge/protocol/MapRouteManagerProtocol.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Texts.h"
#include "interface/route/RouteFaults.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/route/RouteManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
std::string RouteLayer::_viewName() const {
    const auto map = _map.lock();
    return map ? map->viewName() : std::string();
}

// Callers use _manager unchecked after this, so the test for it has to stay here beside the two
// for the view.
bool RouteLayer::_canSend() const {
    // A new view may have taken the name of a removed one, and must not get its commands.
    const auto map = _map.lock();
    return _manager && map && !map->isRemoved();
}

bool RouteLayer::visible() const {
    return _canSend() && _manager->getLayerVisible(_layerID, _viewName());
}

void RouteLayer::setVisible(bool visible) {
    if (_isRefused("setVisible")) return;
    if (_canSend()) _manager->setLayerVisible(visible, _layerID, _viewName());
}

// With _idNum at 4, layer "trip" tries "agrtrip4"; if the host has already used that ID for a
// route, the next try is "agrtrip5". The number goes up on a clash too, so the loop ends at the
// first free ID.
std::string RouteLayer::_newRouteID() {
    std::string routeID;
    do {
        routeID = "agr" + _layerID + std::to_string(_idNum++);
    } while (_routes.contains(routeID));
    return routeID;
}

// The checks all come before the first change to the layer, so a refusal leaves _routes as it was,
// calls the callback with null and returns null.
std::shared_ptr<Route> RouteLayer::addRoute(const RouteOptions& option, AddCallback callback) {
    const auto refuse = [&](const std::string& warning) {
        Logger::logWarn(warning);
        if (callback) callback(nullptr);
        return nullptr;
    };
    const std::string refusal = "addRoute refused in layer " + _layerID +
                                (option.routeID ? " for " + *option.routeID : std::string()) + ": ";
    // A layer that the host made itself belongs to no view, and keeps its routes to itself; one
    // that a view made and then lost would never build them.
    if (const auto fault = _manager ? FaultOfGoneLayer(_map.lock(), false) : std::nullopt) {
        return refuse(refusal + *fault);
    }
    // The count has to be checked by itself, since FaultOfSegments finds nothing wrong with an
    // empty list. One drawable segment is enough: segments of 1 and 3 points pass.
    if (const auto fault = FaultOfSegmentCount(option.segments)) {
        return refuse("Invalid RouteSegment. " + refusal + *fault + "; nothing is added");
    }
    if (option.routeID && _routes.contains(*option.routeID)) {
        return refuse("Route ID already exists.");
    }
    if (const auto fault = FaultOfSegments(option.segments)) {
        return refuse(refusal + *fault + "; nothing is added");
    }
    const auto map = _map.lock();
    const bool styled = !_manager || !map || map->getRouteManager()->_hasStyleSet(option.styleID);
    if (const auto fault = FaultOfStyleSet(styled, option.styleID)) {
        return refuse(refusal + *fault + "; nothing is added");
    }
    // The ID is made only after the checks, so a refused call uses up no number.
    const std::string routeID = option.routeID ? *option.routeID : _newRouteID();
    std::shared_ptr<Route> route(new Route(routeID, _layerID, _map));
    _routes.emplace(routeID, route);
    // For a layer without a manager the handle in _routes is the whole result: nothing is sent,
    // and the callback is not run.
    if (!_canSend()) return route;

    std::function<void()> built;
    if (callback) {
        // The weak pointer keeps a waiting callback from holding the route alive. If the route has
        // been removed by then and the host holds no handle, the callback gets null.
        built = [callback = std::move(callback), weak = std::weak_ptr(route)] {
            callback(weak.lock());
        };
    }
    TellCapped("addRoute", "for route " + routeID + " in layer " + _layerID,
               amounts::CapOfStored<std::int32_t>(option.zOrder, "its zOrder"));
    if (map) {
        TellCapped(
            "addRoute", "for route " + routeID + " in layer " + _layerID,
            CapOfStyleIndices(option.segments, map->getRouteManager()->_styleCount(option.styleID),
                              option.styleID));
    }
    _manager->createRoute(routeID, option.styleID, amounts::Held<std::int32_t>(option.zOrder),
                          option.segments, _layerID, std::move(built), _viewName());
    return route;
}

std::shared_ptr<Route> RouteLayer::getRoute(const std::string& routeID) const {
    const auto found = _routes.find(routeID);
    return found != _routes.end() ? found->second : nullptr;
}

// Unknown IDs are skipped and the order asked for is kept. With only "a" held, asking for "a",
// "x", "a" gives the same route twice. When none is found the answer is nullopt, not an empty
// list.
std::optional<std::vector<std::shared_ptr<Route>>> RouteLayer::getRoutes(
    const std::vector<std::string>& routeIDs) const {
    std::vector<std::shared_ptr<Route>> routes;
    for (const auto& routeID : routeIDs) {
        if (auto route = getRoute(routeID)) routes.push_back(std::move(route));
    }
    if (routes.empty()) return std::nullopt;
    return routes;
}

std::vector<std::shared_ptr<Route>> RouteLayer::getAllRoutes() const {
    std::vector<std::shared_ptr<Route>> routes;
    for (const auto& [routeID, route] : _routes)
        routes.push_back(route);
    return routes;
}

void RouteLayer::removeRoute(const std::string& routeID, std::function<void()> callback) {
    if (_isRefused("removeRoute")) return;
    // The extracted node owns the handle until the method ends, so it can still be cut when the
    // host holds no reference to it.
    const auto entry = _routes.extract(routeID);
    if (!entry) {
        Logger::logWarn("removeRoute refused in layer " + _layerID + ": no route has the ID " +
                        texts::Shown(routeID) + "; nothing is removed");
        return;
    }
    entry.mapped()->_cut(Route::Removed::route);
    if (_canSend()) {
        _manager->removeRoutes({routeID}, _layerID, std::move(callback), _viewName());
    }
}

// Unlike removeRoute, this passes over unknown IDs without a warning. A repeated ID is extracted
// once, so the engine gets it once. The command goes out even when nothing was found, and takes
// the callback with it.
void RouteLayer::removeRoutes(const std::vector<std::string>& routeIDs,
                              std::function<void()> callback) {
    if (_isRefused("removeRoutes")) return;
    std::vector<std::string> found;
    for (const auto& routeID : routeIDs) {
        if (const auto entry = _routes.extract(routeID)) {
            entry.mapped()->_cut(Route::Removed::route);
            found.push_back(routeID);
        }
    }
    if (_canSend()) {
        _manager->removeRoutes(std::move(found), _layerID, std::move(callback), _viewName());
    }
}

// Only IDs in _routes reach the engine; the others are dropped in silence. Nothing is taken out of
// the record, so a repeated ID is sent as often as it is given.
void RouteLayer::showRoutes(const std::vector<std::string>& routeIDs) {
    if (_isRefused("showRoutes")) return;
    std::vector<std::string> held;
    for (const auto& routeID : routeIDs) {
        if (_routes.contains(routeID)) held.push_back(routeID);
    }
    if (_canSend()) _manager->showRoutes(std::move(held), _layerID, _viewName());
}

void RouteLayer::hideRoutes(const std::vector<std::string>& routeIDs) {
    if (_isRefused("hideRoutes")) return;
    std::vector<std::string> held;
    for (const auto& routeID : routeIDs) {
        if (_routes.contains(routeID)) held.push_back(routeID);
    }
    if (_canSend()) _manager->hideRoutes(std::move(held), _layerID, _viewName());
}

void RouteLayer::clearAllRoutes() {
    if (_isRefused("clearAllRoutes")) return;
    // The engine forgets the routes, so the IDs are free again and the handles must not act on
    // later routes of the same ID.
    _forgetRoutes(Route::Removed::route);
    if (_canSend()) _manager->clearAllRoutes(_layerID, _viewName());
}

// Unlike clearAllRoutes, this clears only the layer's own record and cuts the handles; it sends no
// command and has no refusal check.
void RouteLayer::removeAllItems() {
    _forgetRoutes(Route::Removed::route);
}

// The exchange empties _routes before the first handle is cut, so the loop walks a map that
// nothing else can reach or change.
void RouteLayer::_forgetRoutes(Route::Removed removed) {
    for (const auto& [routeID, route] : std::exchange(_routes, {}))
        route->_cut(removed);
}

// The routes are marked with the layer as the reason, so their warnings tell the host to add the
// layer again. _manager stays set on purpose of the checks: _isRefused would take a layer without
// one for a layer that the host made itself.
void RouteLayer::_detach() {
    _forgetRoutes(Route::Removed::layer);
    _map.reset();
}

bool RouteLayer::_isRefused(const char* operation) const {
    // A layer that the host made itself belongs to no view, and keeps its routes to itself.
    if (!_manager) return false;
    const auto map = _map.lock();
    const auto fault = FaultOfGoneLayer(map, false);
    if (!fault) return false;
    if (map) map->engineInterface()->checkInitialized();
    Logger::logWarn(std::string(operation) + " refused for layer " + _layerID + ": " + *fault);
    return true;
}

}  // namespace zarvo::openapi
