#pragma once

#include <memory>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/gui/Sprite.h"
#include "zarvo/gui/SpriteGuiBase.h"

namespace zarvo::app::api::gui {

namespace component {
class Button;
}

class ICompass : public ISprite {
public:
    /// Whether a tap turns the camera back to north; true at first.
    virtual void setBackToNorthOnClick(bool back) = 0;
};

/// The compass's screen panel: one button whose image turns against the map.
class CompassGui final : public SpriteGuiBase {
public:
    struct Option {
        std::shared_ptr<image::ImageData> image;
        std::shared_ptr<base::event::EventListener> clickDelegate;
    };

    using SpriteGuiBase::SpriteGuiBase;

    /// Before initialize().
    void setOption(const Option& option) { _option = option; }
    /// The map's rotation on the screen, in radians.
    void updateDirection(float angle);
    void updateViewTransform() override;
    [[nodiscard]] float getDirection() const { return _direction; }

protected:
    void _doInitialize() override;
    void _doRelease() override {}
    void _doShow() override {}
    void _doHide() override {}
    void _doClickable() override;
    void _doUnclickable() override;

private:
    std::shared_ptr<component::Button> _button;
    float _direction = 0.0F;
    Option _option;
};

/// The built-in compass: it points to map north, and a tap turns the map back to north.
class Compass final : public PanelSpriteBase<ICompass, CompassGui> {
public:
    static constexpr const char* kId = "system_compass";

    Compass(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer);
    ~Compass() override;

    void setBackToNorthOnClick(bool back) override { _backToNorthOnClick = back; }
    [[nodiscard]] const std::shared_ptr<CompassGui>& getPanel() const { return _panel; }

    void onCameraUpdated(const base::event::Event& event);
    void onClick(const base::event::Event& event);

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doShow() override;
    void _doHide() override;
    /// The orientation is kept and not drawn.
    void _updateRoll() override {}

private:
    std::shared_ptr<base::event::EventListener> _cameraListener;
    std::shared_ptr<base::event::EventListener> _clickListener;
    scene::node::camera::ICamera* _listenedCamera = nullptr;
    bool _backToNorthOnClick = true;
};

}  // namespace zarvo::app::api::gui
