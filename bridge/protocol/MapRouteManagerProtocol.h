#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "zarvo/openapi/route/RouteRecords.h"

namespace zarvo::bridge {

/// The routes of map views: their layers, style sets and routes. Changes reach the engine in a
/// later frame; questions are answered at once from what has reached it. A layer ID that names no
/// layer, and a route ID that names no route of its layer, reach stand-ins that are never drawn.
class MapRouteManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapRouteManagerProtocol";

    virtual void createRouteLayer(const std::string& layerID, std::int32_t zOrder,
                                  const std::string& viewName) = 0;
    virtual void removeRouteLayer(std::string layerID, const std::string& viewName) = 0;
    virtual void setLayerVisible(bool visible, const std::string& layerID,
                                 const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getLayerVisible(const std::string& layerID,
                                               const std::string& viewName) const = 0;

    /// The first set of an ID stays for the life of the view.
    virtual void createRouteStyleSet(const std::vector<openapi::RouteStyle>& styles,
                                     const std::vector<openapi::RoutePattern>& patterns,
                                     const std::string& styleSetID,
                                     const std::string& viewName) = 0;
    virtual void changeRouteStyle(const std::string& styleID,
                                  const std::vector<openapi::RouteSegment>& segments,
                                  const std::string& routeID, const std::string& layerID,
                                  const std::string& viewName) = 0;
    /// Also shows the route. The callback runs once it is built; never if its ID is taken or its
    /// layer is cleared before.
    virtual void createRoute(const std::string& routeID, const std::string& styleID,
                             std::int32_t zOrder,
                             const std::vector<openapi::RouteSegment>& segments,
                             const std::string& layerID, std::function<void()> callback,
                             const std::string& viewName) = 0;
    /// The callback runs once for each ID, after its removal.
    virtual void removeRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                              std::function<void()> callback, const std::string& viewName) = 0;
    virtual void clearAllRoutes(const std::string& layerID, const std::string& viewName) = 0;
    virtual void showRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                            const std::string& viewName) = 0;
    virtual void hideRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                            const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getRouteIsShow(const std::string& routeID,
                                              const std::string& layerID,
                                              const std::string& viewName) const = 0;
    virtual void setRouteZOrder(const std::string& routeID, std::int32_t zOrder,
                                const std::string& layerID, const std::string& viewName) = 0;
    [[nodiscard]] virtual std::int32_t getRouteZOrder(const std::string& routeID,
                                                      const std::string& layerID,
                                                      const std::string& viewName) const = 0;
};

}  // namespace zarvo::bridge
