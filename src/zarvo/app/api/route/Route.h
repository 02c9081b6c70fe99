#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/AppObjectKey.h"
#include "zarvo/app/api/AsyncComponentInitializer.h"
#include "zarvo/app/api/route/RouteData.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::api::route {

namespace component {
class RouteComponents;
}

/// A host's route: segments of points, each in one style of its set, with patterns along them. It
/// keeps its line and pattern shapes in its layer's two scene layers while it is shown, and
/// rebuilds their visible part before every frame is drawn. Its route layer owns it; frame thread
/// only, but for the initialisation.
class Route final : public ApiObjectBase<> {
public:
    Route(IAppEngine* engine, view::IRenderView* view,
          std::shared_ptr<scene::layer::ILayer> lineLayer,
          std::shared_ptr<scene::layer::ILayer> patternLayer, const RouteData& data);
    ~Route() override;

    void show();
    void hide();
    [[nodiscard]] bool isShow() const { return _shown; }

    /// The old route stays drawn until the new one is built.
    void changeDataAndStyle(std::vector<RoutePointsData> segments,
                            std::shared_ptr<style::RouteStyle> style);

    void setZOrder(std::int32_t zOrder);
    [[nodiscard]] std::int32_t getZOrder() const { return _zOrder; }

    /// Also leaves the scene layers for good, whether or not the route was ever built.
    void release() override;

private:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _adoptShapes();
    void _putIntoLayers();
    void _takeOutOfLayers();
    void _onUpdate();

    std::shared_ptr<scene::layer::ILayer> _lineLayer;
    std::shared_ptr<scene::layer::ILayer> _patternLayer;
    scene::TileKey _key = AppObjectKey::Next();
    std::shared_ptr<component::RouteComponents> _components;
    std::shared_ptr<scene::node::shape::IShape> _lineShape;
    std::shared_ptr<scene::node::shape::IShape> _patternShape;
    AsyncComponentInitializer _changes;
    base::event::Subscription _updates;
    std::int32_t _zOrder;
    bool _shown = false;
    bool _inLayers = false;
};

}  // namespace zarvo::app::api::route
