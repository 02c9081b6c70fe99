#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zarvo/app/api/AsyncApiObjectInitializer.h"
#include "zarvo/app/api/route/Route.h"
#include "zarvo/app/api/shape/ObjectTable.h"

namespace zarvo::app::api::route {

/// A group of routes, drawn from two scene layers: the lines in the first "route" pass and their
/// patterns in the second. The route manager owns it; frame thread only.
class RouteLayer final : public ApiObjectBase<> {
public:
    /// May be empty.
    using Callback = std::function<void()>;

    RouteLayer(IAppEngine* engine, view::IRenderView* view, const RouteLayerData& data)
        : ApiObjectBase(engine, view, data.id), _zOrder(data.zOrder), _initializer(engine) {}

    /// Lines and patterns alike; leaves alone which routes are shown.
    void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const;
    [[nodiscard]] std::int32_t getZOrder() const { return _zOrder; }

    /// The callback runs once the route is built, unless the layer is cleared before. A taken id
    /// is refused with a warning and without the callback, and the result is that of `getRoute`.
    std::shared_ptr<Route> addRoute(const RouteData& data, Callback callback);
    /// An unknown id gives a route that is never drawn.
    [[nodiscard]] std::shared_ptr<Route> getRoute(const std::string& id) const {
        return _routes.get(id);
    }
    /// The callback runs at once, also for an unknown id.
    void removeRoute(const std::string& id, const Callback& callback);
    void clearAllRoutes();

    [[nodiscard]] const std::shared_ptr<scene::layer::ILayer>& getInternalLayer() const {
        return _lineLayer;
    }
    [[nodiscard]] const std::shared_ptr<scene::layer::ILayer>& getPatternLayer() const {
        return _patternLayer;
    }

private:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    const std::int32_t _zOrder;
    std::shared_ptr<scene::layer::ILayer> _lineLayer;
    std::shared_ptr<scene::layer::ILayer> _patternLayer;
    shape::ObjectTable<Route> _routes;
    AsyncApiObjectInitializer _initializer;
};

}  // namespace zarvo::app::api::route
