#pragma once

#include <memory>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/gui/InfoWindowLayer.h"
#include "zarvo/gui/SpriteLayer.h"
#include "zarvo/gui/SystemGuiLayer.h"

namespace zarvo::app::api {

/// Owns a map view's widget layers: the host's sprites, the host's info windows and the system
/// widgets (compass and scale bar). Their clicks go to the view's widget event dispatcher. Frame thread only; the layer
/// handles change only at initialisation and release.
class MapGuiManager final : public ApiManager<MapGuiManager> {
public:
    static constexpr char _Name[] = "map_gui_manager";

    MapGuiManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    [[nodiscard]] const std::shared_ptr<gui::SpriteLayer>& getSpriteLayer() const {
        return _spriteLayer;
    }
    [[nodiscard]] const std::shared_ptr<gui::InfoWindowLayer>& getInfoWindowLayer() const {
        return _infoWindowLayer;
    }
    [[nodiscard]] const std::shared_ptr<gui::SystemGuiLayer>& getSystemGuiLayer() const {
        return _systemLayer;
    }

    void onSpriteClick(const base::event::Event& event);
    void onInfoWindowClick(const base::event::Event& event);

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;
    void _forward(const base::event::Event& event);

    std::shared_ptr<gui::SpriteLayer> _spriteLayer;
    std::shared_ptr<gui::InfoWindowLayer> _infoWindowLayer;
    std::shared_ptr<gui::SystemGuiLayer> _systemLayer;
    std::shared_ptr<base::event::EventListener> _spriteClickListener;
    std::shared_ptr<base::event::EventListener> _infoWindowClickListener;
};

}  // namespace zarvo::app::api
