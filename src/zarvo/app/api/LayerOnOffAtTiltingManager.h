#pragma once

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/OnOffSetAtTilting.h"

namespace zarvo::app::api {

/// Switches layers and labels as the camera passes between a view from straight above and a tilted
/// one. Names that name nothing are skipped.
class LayerOnOffAtTiltingManager final : public ApiManager<LayerOnOffAtTiltingManager> {
public:
    static constexpr char _Name[] = "layer_onoff_at_tilting";

    LayerOnOffAtTiltingManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    // These three switch nothing by themselves.
    void addSet(const OnOffSetAtTilting& set);
    void removeSet(const OnOffSetAtTilting& set);
    void clearAll() { _names = {}; }

    /// Switches for the camera's present tilt.
    void update();

private:
    void _doRelease() override { clearAll(); }
    void _doEnable() override;
    void _doDisable() override { _onTiltChanged.reset(); }

    void _switchLabelLayers(const std::set<std::string>& names, bool on) const;
    void _switchLayers(const std::set<std::string>& names, bool on) const;

    OnOffSetAtTilting _names;
    base::event::Subscription _onTiltChanged;
};

}  // namespace zarvo::app::api
