#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/route/RouteLayer.h"
#include "zarvo/app/api/route/style/RouteStyle.h"
#include "zarvo/app/api/shape/ObjectTable.h"

namespace zarvo::geometry::style {
class IStylesSet;
}

namespace zarvo::app::api {

/// Owns a map view's route layers and route style sets. Adding under a taken id gives the object
/// that holds it, in silence; an unknown id gives a layer that is never drawn, or plain white.
/// Frame thread only.
class MapRouteManager final : public ApiManager<MapRouteManager> {
public:
    static constexpr char _Name[] = "map_route_manager";

    MapRouteManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    /// Enabled at once, and from then on with the manager.
    std::shared_ptr<route::RouteLayer> addLayer(const route::RouteLayerData& data);
    [[nodiscard]] std::shared_ptr<route::RouteLayer> getLayer(const std::string& id) const {
        return _layers.get(id);
    }
    void removeLayer(const std::string& id) { _layers.remove(id); }
    /// The layers stay.
    void clearAllRoutes() { _layers.forEach(&route::RouteLayer::clearAllRoutes); }

    std::shared_ptr<route::style::RouteStyle> addRouteStyle(
        route::style::RouteMultiStyleDatas datas);
    [[nodiscard]] std::shared_ptr<route::style::RouteStyle> getRouteStyle(
        const std::string& id) const {
        return _styles.get(id);
    }
    /// Routes that use it go on drawing.
    void removeRouteStyle(const std::string& id) { _styles.remove(id); }

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override { _layers.forEach(&route::RouteLayer::enable); }
    void _doDisable() override { _layers.forEach(&route::RouteLayer::disable); }

    [[nodiscard]] std::shared_ptr<route::style::RouteStyle> _makeStyle(
        route::style::RouteMultiStyleDatas datas) const;

    std::shared_ptr<geometry::style::IStylesSet> _stylesSet;
    shape::ObjectTable<route::style::RouteStyle> _styles;
    shape::ObjectTable<route::RouteLayer> _layers;
};

}  // namespace zarvo::app::api
