/*
 * Turns calls on a route handle into bridge commands that carry the route's ID, its layer's ID and
 * the view's name. The handle keeps no copy of the route's style or order: the getters ask the
 * engine, and all commands go through _send. Changing calls first ask _isRefused, which logs the
 * reason and stops them; the getters skip it and fall back to a default value in silence.
 * RouteLayer cuts a handle when it drops the route, so an old handle cannot act on a later route
 * of the same ID.
 */
#include "zarvo/openapi/route/Route.h"

#include "bridge/protocol/MapRouteManagerProtocol.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/route/RouteFaults.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/route/RouteManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

using Protocol = bridge::MapRouteManagerProtocol;

template <class Operation, class... Arguments>
auto Route::_send(Operation operation, Arguments&&... arguments) const {
    const auto view = _view.lock();
    // A new view may have taken the name of a removed one, and must not get its commands.
    const auto manager =
        view && !view->isRemoved() ? view->engineInterface()->getManager<Protocol>() : nullptr;
    using Result = decltype(((*manager).*operation)(std::forward<Arguments>(arguments)..., ""));
    // Result() is valid for void as well, so one path serves commands and queries: without a
    // manager isShow gives false and zOrder gives 0.
    if (!manager) return Result();
    return ((*manager).*operation)(std::forward<Arguments>(arguments)..., view->viewName());
}

// While the view can be locked, it alone decides. _removed counts only once the link is gone, and
// when it names neither a route nor a layer the call is let through, for _send to drop without a
// warning.
bool Route::_isRefused(const char* operation) const {
    std::optional<std::string> fault;
    if (const auto view = _view.lock()) {
        if (!view->isRemoved()) return false;
        view->engineInterface()->checkInitialized();
        fault = "its view " + view->viewName() +
                " has been removed; add the view again and use the object that it gives";
    } else if (_removed == Removed::route) {
        fault = "it has been removed; add it again and use the object that it gives";
    } else if (_removed == Removed::layer) {
        fault = "its layer has been removed; add the layer again and use the object that it gives";
    } else {
        return false;
    }
    Logger::logWarn(std::string(operation) + " refused for route " + _routeID + " in layer " +
                    _layerID + ": " + *fault);
    return true;
}

// Both steps are needed: with the view still linked, _isRefused would never look at _removed.
void Route::_cut(Removed removed) {
    _view.reset();
    _removed = removed;
}

void Route::show() {
    if (_isRefused("show")) return;
    _send(&Protocol::showRoutes, std::vector{_routeID}, _layerID);
}

void Route::hide() {
    if (_isRefused("hide")) return;
    _send(&Protocol::hideRoutes, std::vector{_routeID}, _layerID);
}

bool Route::isShow() const {
    return _send(&Protocol::getRouteIsShow, _routeID, _layerID);
}

void Route::changeStyleAndData(const std::string& styleID,
                               const std::vector<RouteSegment>& segments) {
    if (_isRefused("changeStyleAndData")) return;
    if (const auto fault = FaultOfSegmentCount(segments)) {
        // The head is the one that addRoute gives the same segments.
        Logger::logWarn("Invalid RouteSegment. changeStyleAndData refused for route " + _routeID +
                        " in layer " + _layerID + ": " + *fault + "; the route stays as it is");
        return;
    }
    if (const auto fault = FaultOfSegments(segments)) {
        Logger::logWarn("changeStyleAndData refused for route " + _routeID + " in layer " +
                        _layerID + ": " + *fault + "; the route stays as it is");
        return;
    }
    // An expired map counts as having the set, so no missing style set is blamed; _send then does
    // nothing.
    const auto map = _view.lock();
    if (const auto fault =
            FaultOfStyleSet(!map || map->getRouteManager()->_hasStyleSet(styleID), styleID)) {
        Logger::logWarn("changeStyleAndData refused for route " + _routeID + " in layer " +
                        _layerID + ": " + *fault + "; the route stays as it is");
        return;
    }
    // This warns and changes nothing: the segments go out with the indices they came with. In a
    // set of 3 styles, index 2 is the last that fits and 3 brings the warning.
    if (map) {
        TellCapped(
            "changeStyleAndData", "for route " + _routeID + " in layer " + _layerID,
            CapOfStyleIndices(segments, map->getRouteManager()->_styleCount(styleID), styleID));
    }
    _send(&Protocol::changeRouteStyle, styleID, segments, _routeID, _layerID);
}

std::int64_t Route::zOrder() const {
    return _send(&Protocol::getRouteZOrder, _routeID, _layerID);
}

void Route::setZOrder(std::int64_t zOrder) {
    if (_isRefused("setZOrder")) return;
    TellCapped("setZOrder", "for route " + _routeID + " in layer " + _layerID,
               amounts::CapOfStored<std::int32_t>(zOrder, "its zOrder"));
    _send(&Protocol::setRouteZOrder, _routeID, amounts::Held<std::int32_t>(zOrder), _layerID);
}

}  // namespace zarvo::openapi
