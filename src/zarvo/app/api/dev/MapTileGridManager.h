#pragma once

#include <memory>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::content::reader {
class ITypeReader;
}
namespace zarvo::geometry::style {
class ILabelStylesSet;
class IStylesSet;
}  // namespace zarvo::geometry::style

namespace zarvo::app::api::dev {

/// A development aid that outlines every tile in view and labels it with its key. It is drawn while
/// it is both shown and enabled. Add it to a view that has its configuration.
class MapTileGridManager final : public ApiManager<MapTileGridManager> {
public:
    static constexpr char _Name[] = "map_tile_grid_manager";

    MapTileGridManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    void showGrid() { _switchGrid(true); }
    void hideGrid() { _switchGrid(false); }

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    void _switchGrid(bool shown);
    void _makeLayers();
    void _makeLineStyles();
    void _makeLabelStyles();

    std::shared_ptr<content::reader::ITypeReader> _reader;
    std::shared_ptr<scene::layer::ILayer> _gridLayer;
    std::shared_ptr<scene::layer::ILayer> _lineLayer;
    std::shared_ptr<scene::layer::ILayer> _labelLayer;
    std::shared_ptr<geometry::style::IStylesSet> _lineStyles;
    std::shared_ptr<geometry::style::ILabelStylesSet> _labelStyles;
    std::shared_ptr<geometry::label::policy::ILabelPolicy> _labelPolicy;
    bool _shown = false;
};

}  // namespace zarvo::app::api::dev
