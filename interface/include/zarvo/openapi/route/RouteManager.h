#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "zarvo/openapi/route/RouteLayer.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

class ViewBase;

/// The routes of one map view, in layers, and the style sets they are drawn in. The map view owns
/// it. ViewBase gives the rules on threads and timing.
///
///     auto routes = map.getRouteManager();
///     routes->addRouteStyleSet({.styleSetID = "trip",
///                               .styles = {{{{.width = 16, .color = UIColor::fromRGB(0x2F7DF6),
///                                             .strokeWidth = 3}}}}});
///     auto layer = routes->addRouteLayer("trips", 10);
///     layer->addRoute({.styleID = "trip", .segments = {{.points = {from, via, to}}}});
class RouteManager final {
public:
    RouteManager(const RouteManager&) = delete;
    RouteManager& operator=(const RouteManager&) = delete;

    /// The first set added under an ID stays for the life of the view. A segment's `styleIndex`
    /// picks one of its styles: one past them draws with the first, with a warning.
    void addRouteStyleSet(const RouteStyleSet& styleSet);

    /// An ID that is taken gives the layer that has it, with a warning. Null once the view is gone.
    std::shared_ptr<RouteLayer> addRouteLayer(const std::string& layerID, std::int64_t zOrder);
    [[nodiscard]] std::shared_ptr<RouteLayer> getRouteLayer(const std::string& layerID) const;
    /// With all its routes.
    void removeRouteLayer(const std::string& layerID);

private:
    friend class ZarvoMap;
    friend class Route;
    friend class RouteLayer;

    /// Whether a style set of the ID has been added, for the routes of its layers.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _hasStyleSet(const std::string& styleSetID) const;
    /// How many styles the set of the ID holds; 0 for one that has not been added.
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::size_t _styleCount(const std::string& styleSetID) const;

    explicit RouteManager(std::weak_ptr<ViewBase> view);
    ZARVO_LIBRARY_ONLY void dispose();

    std::weak_ptr<ViewBase> _view;
    std::shared_ptr<bridge::MapRouteManagerProtocol> _manager;
    std::map<std::string, std::shared_ptr<RouteLayer>> _layers;
    /// The number of styles of each set added.
    std::map<std::string, std::size_t> _styleSets;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
