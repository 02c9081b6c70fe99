#pragma once
#pragma GCC visibility push(default)

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/openapi/route/RouteRecords.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

class ZarvoMap;

/// The handle of one route, which its RouteLayer makes. Once the route, its layer or its view has
/// been removed, the handle's calls are refused with a warning, and it reads false or 0. ViewBase
/// gives the rules on threads and timing.
class Route final {
public:
    /// A handle of no map view, which sends nothing.
    Route(std::string routeID, std::string layerID)
        : Route(std::move(routeID), std::move(layerID), {}) {}
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    [[nodiscard]] const std::string& routeID() const { return _routeID; }
    [[nodiscard]] const std::string& layerID() const { return _layerID; }

    void show();
    void hide();
    /// Reads what the engine has done so far: right after a change it may read the old state.
    [[nodiscard]] bool isShow() const;

    /// Draws the route anew from other segments, in a style set, once they are built. The segments
    /// are checked as `addRoute` checks them: without a segment of at least 2 points, or with a
    /// point the map cannot place, or in a style set that has not been added,
    /// the call is refused with a warning and the route stays.
    void changeStyleAndData(const std::string& styleID, const std::vector<RouteSegment>& segments);

    /// Among the routes of its layer; read as `isShow` is.
    [[nodiscard]] std::int64_t zOrder() const;
    void setZOrder(std::int64_t zOrder);

    /// The host's own; the library never reads it.
    [[nodiscard]] const std::any& userObject() const { return _userObject; }
    void setUserObject(std::any object) { _userObject = std::move(object); }

private:
    friend class RouteLayer;

    Route(std::string routeID, std::string layerID, std::weak_ptr<ZarvoMap> view)
        : _routeID(std::move(routeID)), _layerID(std::move(layerID)), _view(std::move(view)) {}

    /// What was removed when the route was cut off from its view.
    enum class Removed : unsigned char { nothing, route, layer, view };

    /// Calls an operation of the bridge with the arguments and the view's name; once the route has
    /// gone, gives the result's empty value.
    template <class Operation, class... Arguments>
    ZARVO_LIBRARY_ONLY auto _send(Operation operation, Arguments&&... arguments) const;
    /// Whether the call must be refused because the route, its layer or its view has been removed;
    /// if so, it has warned. A handle that never had a view says nothing.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isRefused(const char* operation) const;
    ZARVO_LIBRARY_ONLY void _cut(Removed removed);

    std::string _routeID;
    std::string _layerID;
    std::any _userObject;
    std::weak_ptr<ZarvoMap> _view;
    Removed _removed = Removed::nothing;
    /// The name of the view that has gone, once it is cut for that.
    std::string _goneView;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
