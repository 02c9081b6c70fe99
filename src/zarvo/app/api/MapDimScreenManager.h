#pragma once

#include <memory>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/shape/DimScreenLayer.h"
#include "zarvo/app/api/shape/ShapeResources.h"

namespace zarvo::app::api {

/// Owns a map view's dim screen, with the styles and animators of its cut-outs. Frame thread only.
class MapDimScreenManager final : public ApiManager<MapDimScreenManager>,
                                  public shape::ShapeResources {
public:
    static constexpr char _Name[] = "map_dim_screen_manager";

    MapDimScreenManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view), ShapeResources(engine, view) {}

    /// The first call makes it, invisible; null when that call comes after the release.
    const std::shared_ptr<shape::DimScreenLayer>& getDimScreenLayer();

    /// Also switches the dim screen off.
    void clearAllShapes();

private:
    [[nodiscard]] bool _refuseReleasedResource(const char* call) const override {
        return _refuseReleased(call);
    }
    void _doInitialize() override { _initializeResources(); }
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    std::shared_ptr<shape::DimScreenLayer> _layer;
};

}  // namespace zarvo::app::api
