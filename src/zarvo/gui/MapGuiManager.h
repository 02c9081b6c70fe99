#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/gui/InfoWindowAnimators.h"
#include "zarvo/gui/InfoWindowLayer.h"
#include "zarvo/gui/SpriteLayer.h"
#include "zarvo/gui/SystemGuiLayer.h"

namespace zarvo::app::api {

/// Owns a map view's widget layers: the host's sprites, the host's info windows and the system
/// widgets (compass and scale bar). Their clicks go to the view's widget event dispatcher. Frame
/// thread only; the layer handles change only at initialisation and release.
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

    /// The one stored under the data's id, or a new one, started up.
    std::shared_ptr<gui::IInfoWindowAnimator> addInfoWindowDropAnimator(
        const gui::InfoWindowDropAnimationData& data);
    /// The null animator for an id that is not stored.
    [[nodiscard]] std::shared_ptr<gui::IInfoWindowAnimator> getInfoWindowAnimator(
        const std::string& id) const;
    void removeInfoWindowAnimator(const std::string& id);
    void clearAllInfoWindowAnimators();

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
    std::map<std::string, std::shared_ptr<gui::InfoWindowAnimatorBase>> _animators;
    std::shared_ptr<gui::NullInfoWindowAnimator> _nullAnimator;
};

}  // namespace zarvo::app::api
