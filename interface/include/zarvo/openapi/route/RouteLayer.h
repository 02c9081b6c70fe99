#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/openapi/route/Route.h"
#include "zarvo/openapi/view/Layer.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::bridge {
class MapRouteManagerProtocol;
}

namespace zarvo::openapi {

/// A group of routes, which the RouteManager makes and holds, drawn above the map's own content
/// by z-order. Once it, or its view, has been removed there, its calls are refused with a warning
/// and it reads as not visible and empty. ViewBase gives the rules on threads and timing.
class RouteLayer final : public Layer {
public:
    /// Gets the route once it is built, or null if the route is refused or no longer exists.
    using AddCallback = std::function<void(std::shared_ptr<Route>)>;

    /// A layer of no map view: it keeps its routes but draws nothing. The RouteManager makes those
    /// that do.
    RouteLayer(std::string layerID, std::int64_t zOrder)
        : RouteLayer(std::move(layerID), zOrder, nullptr, {}) {}

    [[nodiscard]] const std::string& layerID() const { return _layerID; }
    [[nodiscard]] std::int64_t zOrder() const { return _zOrder; }

    /// Lines and patterns alike. A new layer is visible; this leaves alone which routes are shown.
    [[nodiscard]] bool visible() const override;
    void setVisible(bool visible) override;

    /// The route is shown once it is built. Options without a segment of two points or more, in a
    /// style set that has not been added, or with a taken ID, are refused with a warning: the
    /// result is null and the callback gets null at once.
    /// Without an ID the layer makes one: "agr", the layer's ID and a number.
    std::shared_ptr<Route> addRoute(const RouteOptions& option, AddCallback callback = {});

    [[nodiscard]] std::shared_ptr<Route> getRoute(const std::string& routeID) const;
    /// The routes among the IDs, in their order; null when there is not one.
    [[nodiscard]] std::optional<std::vector<std::shared_ptr<Route>>> getRoutes(
        const std::vector<std::string>& routeIDs) const;
    [[nodiscard]] std::vector<std::shared_ptr<Route>> getAllRoutes() const;

    /// The callback runs once: after the removal, or at once for an ID that the layer lacks or
    /// once the layer has been removed.
    void removeRoute(const std::string& routeID, std::function<void()> callback = {});
    /// The callback runs once for each route found, after its removal, and once at once when the
    /// layer has been removed.
    void removeRoutes(const std::vector<std::string>& routeIDs,
                      std::function<void()> callback = {});
    void showRoutes(const std::vector<std::string>& routeIDs);
    void hideRoutes(const std::vector<std::string>& routeIDs);
    /// Removes every route. Additions that are still under way call back with null.
    void clearAllRoutes();
    void removeAllItems() override;

private:
    friend class RouteManager;

    RouteLayer(std::string layerID, std::int64_t zOrder,
               std::shared_ptr<bridge::MapRouteManagerProtocol> manager,
               std::weak_ptr<ZarvoMap> map)
        : _layerID(std::move(layerID)),
          _zOrder(zOrder),
          _manager(std::move(manager)),
          _map(std::move(map)) {}

    /// The bridge and the view's name, while the layer belongs to a view.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _canSend() const;
    [[nodiscard]] std::string _viewName() const;
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::string _newRouteID();
    /// Drops the routes from the registry and cuts them off.
    ZARVO_LIBRARY_ONLY void _forgetRoutes(Route::Removed removed);
    /// Whether the call must be refused because the layer or its view has been removed; if so, it
    /// has warned.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isRefused(const char* operation) const;
    /// Its view has gone, or when `goneView` is empty the layer has been removed.
    ZARVO_LIBRARY_ONLY void _detach(const std::string& goneView = {});

    std::int64_t _idNum = 0;
    std::string _layerID;
    std::int64_t _zOrder;
    std::map<std::string, std::shared_ptr<Route>> _routes;
    std::shared_ptr<bridge::MapRouteManagerProtocol> _manager;
    std::weak_ptr<ZarvoMap> _map;
    std::string _goneView;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
