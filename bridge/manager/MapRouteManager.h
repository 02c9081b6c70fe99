/*
 * Declares the route side of the bridge: layers, style sets and routes, all named by string ID
 * within the view given as the last argument. The usual order is a layer and a style set first,
 * then createRoute, which refers to both. The class keeps no data of its own, and its protected
 * base stays out of reach for code that holds it through the protocol.
 */
#pragma once

#include "bridge/module/APIManager.h"
#include "bridge/protocol/MapRouteManagerProtocol.h"

namespace zarvo::bridge {

/// MapRouteManagerProtocol on the views' engine route managers.
class MapRouteManager final : public MapRouteManagerProtocol, protected APIManager {
public:
    using APIManager::APIManager;

    void createRouteLayer(const std::string& layerID, std::int32_t zOrder,
                          const std::string& viewName) override;
    void removeRouteLayer(std::string layerID, const std::string& viewName) override;
    void setLayerVisible(bool visible, const std::string& layerID,
                         const std::string& viewName) override;
    // A read has no effect besides its result, so [[nodiscard]] makes the compiler warn when a
    // caller drops it.
    [[nodiscard]] bool getLayerVisible(const std::string& layerID,
                                       const std::string& viewName) const override;

    void createRouteStyleSet(const std::vector<openapi::RouteStyle>& styles,
                             const std::vector<openapi::RoutePattern>& patterns,
                             const std::string& styleSetID, const std::string& viewName) override;
    // Takes the route's segments as well as the style, so a caller who wants only a new look still
    // has to pass the points again.
    void changeRouteStyle(const std::string& styleID,
                          const std::vector<openapi::RouteSegment>& segments,
                          const std::string& routeID, const std::string& layerID,
                          const std::string& viewName) override;
    void createRoute(const std::string& routeID, const std::string& styleID, std::int32_t zOrder,
                     const std::vector<openapi::RouteSegment>& segments, const std::string& layerID,
                     std::function<void()> callback, const std::string& viewName) override;
    // The callback goes with each route, not with the list as a whole, so a host that waits for
    // the full batch has to count.
    void removeRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                      std::function<void()> callback, const std::string& viewName) override;
    void clearAllRoutes(const std::string& layerID, const std::string& viewName) override;
    void showRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                    const std::string& viewName) override;
    void hideRoutes(std::vector<std::string> routeIDs, const std::string& layerID,
                    const std::string& viewName) override;
    [[nodiscard]] bool getRouteIsShow(const std::string& routeID, const std::string& layerID,
                                      const std::string& viewName) const override;
    // The ID comes before the new value here, whereas setLayerVisible takes the value first.
    void setRouteZOrder(const std::string& routeID, std::int32_t zOrder, const std::string& layerID,
                        const std::string& viewName) override;
    [[nodiscard]] std::int32_t getRouteZOrder(const std::string& routeID,
                                              const std::string& layerID,
                                              const std::string& viewName) const override;
};

}  // namespace zarvo::bridge
