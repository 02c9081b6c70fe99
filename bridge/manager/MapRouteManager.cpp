/*
 * Turns route calls into work on the engine route manager of the view named by viewName. Changes
 * go through post, with lambdas that own their inputs; reads go through query, with lambdas that
 * borrow the caller's arguments and return a plain value. Layers, routes and styles are looked up
 * by ID inside the work, so an ID refers to what exists when the work runs. A layer therefore has
 * to be added before its routes, and a style before the routes that use it.
 */
#include "bridge/manager/MapRouteManager.h"

#include <memory>

#include "bridge/convert/RouteDataConverter.h"
#include "zarvo/app/api/MapRouteManager.h"

namespace zarvo::bridge {
namespace {

using Routes = app::api::MapRouteManager;

// Takes the manager as const so that both the posted changes and the read-only queries can use it.
// The returned shared_ptr keeps the route alive while the caller works on it.
std::shared_ptr<app::api::route::Route> routeOf(const Routes& routes, const std::string& layerID,
                                                const std::string& routeID) {
    return routes.getLayer(layerID)->getRoute(routeID);
}

}  // namespace

void MapRouteManager::createRouteLayer(const std::string& layerID, std::int32_t zOrder,
                                       const std::string& viewName) {
    // The layer data is built while the lambda is created, so the work holds its own copy of the
    // ID and needs nothing from the caller's string.
    post<Routes>(viewName, [data = app::api::route::RouteLayerData{layerID, zOrder}](auto& routes) {
        routes.addLayer(data);
    });
}

void MapRouteManager::removeRouteLayer(std::string layerID, const std::string& viewName) {
    post<Routes>(viewName,
                 [layerID = std::move(layerID)](auto& routes) { routes.removeLayer(layerID); });
}

void MapRouteManager::setLayerVisible(bool visible, const std::string& layerID,
                                      const std::string& viewName) {
    // Both values are captured by copy, because layerID is a reference that may be gone when the
    // work runs.
    post<Routes>(viewName, [visible, layerID](auto& routes) {
        routes.getLayer(layerID)->setVisible(visible);
    });
}

bool MapRouteManager::getLayerVisible(const std::string& layerID,
                                      const std::string& viewName) const {
    // Capturing by reference is enough here: the result is needed for the return statement, so the
    // lambda runs while the arguments are still alive.
    return query<Routes>(viewName,
                         [&](const auto& routes) { return routes.getLayer(layerID)->isVisible(); });
}

void MapRouteManager::createRouteStyleSet(const std::vector<openapi::RouteStyle>& styles,
                                          const std::vector<openapi::RoutePattern>& patterns,
                                          const std::string& styleSetID,
                                          const std::string& viewName) {
    // Images are converted in the frame, not by the caller.
    post<Routes>(
        viewName, [styles, patterns, styleSetID](auto& routes, const ViewContext& context) {
            // The conversion needs the view's context, which post passes as a second argument to
            // work that accepts one. Until then the lambda keeps copies of the styles and
            // patterns.
            routes.addRouteStyle(
                RouteDataConverter::getMultiStyleData(styleSetID, styles, patterns, context));
        });
}

void MapRouteManager::changeRouteStyle(const std::string& styleID,
                                       const std::vector<openapi::RouteSegment>& segments,
                                       const std::string& routeID, const std::string& layerID,
                                       const std::string& viewName) {
    // The segments are converted in the capture, before the work is posted, so the lambda stores
    // only the finished points. This differs from createRouteStyleSet, which has to wait for the
    // context.
    post<Routes>(viewName, [styleID, routeID, layerID,
                            points = RouteDataConverter::getPointsData(segments)](auto& routes) {
        // Points and style are replaced in one call, so the route isn't left with new points and
        // the old style between two steps.
        routeOf(routes, layerID, routeID)
            ->changeDataAndStyle(points, routes.getRouteStyle(styleID));
    });
}

void MapRouteManager::createRoute(const std::string& routeID, const std::string& styleID,
                                  std::int32_t zOrder,
                                  const std::vector<openapi::RouteSegment>& segments,
                                  const std::string& layerID, std::function<void()> callback,
                                  const std::string& viewName) {
    post<Routes>(viewName, [routeID, styleID, zOrder, layerID, callback = std::move(callback),
                            points = RouteDataConverter::getPointsData(segments)](auto& routes) {
        // Designated initialisers have to follow the order in which RouteData declares its fields.
        // The style is fetched here, not captured, because only the running work has the engine
        // manager.
        app::api::route::RouteData data{.id = routeID,
                                        .zOrder = zOrder,
                                        .segments = points,
                                        .style = routes.getRouteStyle(styleID)};
        // The new route is shown at once, so the host needs no showRoutes call after creating it.
        routes.getLayer(layerID)->addRoute(data, callback)->show();
    });
}

void MapRouteManager::removeRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                                   std::function<void()> callback, const std::string& viewName) {
    post<Routes>(viewName, [routeIDs = std::move(routeIDs), layerID,
                            callback = std::move(callback)](auto& routes) {
        // The callback may remove the layer.
        const auto layer = routes.getLayer(layerID);
        for (const auto& routeID : routeIDs) {
            // The same callback is passed once per ID: three IDs hand it over three times, and an
            // empty list not at all. It must not be moved into the call, since the next round
            // needs it again.
            layer->removeRoute(routeID, callback);
        }
    });
}

void MapRouteManager::clearAllRoutes(const std::string& layerID, const std::string& viewName) {
    // Empties the layer but leaves it registered, unlike removeRouteLayer.
    post<Routes>(viewName, [layerID](auto& routes) { routes.getLayer(layerID)->clearAllRoutes(); });
}

void MapRouteManager::showRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                                 const std::string& viewName) {
    post<Routes>(viewName, [routeIDs = std::move(routeIDs), layerID](auto& routes) {
        // The layer is looked up once for the whole list, even when the list is empty.
        const auto layer = routes.getLayer(layerID);
        for (const auto& routeID : routeIDs)
            layer->getRoute(routeID)->show();
    });
}

void MapRouteManager::hideRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                                 const std::string& viewName) {
    post<Routes>(viewName, [routeIDs = std::move(routeIDs), layerID](auto& routes) {
        const auto layer = routes.getLayer(layerID);
        for (const auto& routeID : routeIDs)
            layer->getRoute(routeID)->hide();
    });
}

bool MapRouteManager::getRouteIsShow(const std::string& routeID, const std::string& layerID,
                                     const std::string& viewName) const {
    return query<Routes>(
        viewName, [&](const auto& routes) { return routeOf(routes, layerID, routeID)->isShow(); });
}

void MapRouteManager::setRouteZOrder(const std::string& routeID, std::int32_t zOrder,
                                     const std::string& layerID, const std::string& viewName) {
    post<Routes>(viewName, [routeID, zOrder, layerID](auto& routes) {
        // Changes the order of a single route; the layer's own z-order is set in createRouteLayer.
        routeOf(routes, layerID, routeID)->setZOrder(zOrder);
    });
}

std::int32_t MapRouteManager::getRouteZOrder(const std::string& routeID, const std::string& layerID,
                                             const std::string& viewName) const {
    return query<Routes>(viewName, [&](const auto& routes) {
        return routeOf(routes, layerID, routeID)->getZOrder();
    });
}

}  // namespace zarvo::bridge
