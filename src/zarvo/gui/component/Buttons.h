#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/gui/component/Bitmaps.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::api::gui::component {

/// 1 draws the button as a nine-patch; anything else as a plain image.
enum class ButtonImageType : std::int32_t {
    Plain = 0,
    NinePatch = 1,
};

enum class ButtonState : std::int32_t {
    Normal = 0,
    Pressed = 1,
    On = 2,
    Disabled = 5,
    None = 6,
};

/// An image that can be pressed. It hears the touches that its panel's layer is told about, with
/// their hits, and recognises a press, a click and a cancel on its own picking chunk.
class ButtonBase : public NinePatchBitmap {
public:
    ButtonBase(GuiBase* owner, std::string id, ButtonImageType type);
    ~ButtonBase() override;

    void setImage(const std::shared_ptr<image::ImageData>& image) override;
    /// A plain button keeps the margins for its states but has no fixed borders: its child is
    /// aligned within its whole image.
    void setImageStaticMargin(const Size& imageSize, const Margin& margin) override;
    void release() override;

    [[nodiscard]] ButtonImageType getImageType() const { return _imageType; }

    virtual void setButtonState(ButtonState state) = 0;
    [[nodiscard]] virtual ButtonState getButtonState() const { return _state; }

    void setClickImageDuration(std::uint32_t milliseconds) { _clickImageDuration = milliseconds; }
    /// Milliseconds after a show or a click during which a press does not count.
    void setPressGuard(std::uint32_t milliseconds) { _pressGuard = milliseconds; }
    void setFocus(bool focus) { _focused = focus; }
    [[nodiscard]] bool isFocused() const { return _focused; }
    void setClickTintColor(const image::Color& color) { _clickTintColor = color; }
    void setDisableTintColor(const image::Color& color) { _disableTintColor = color; }

    void onPicked(const base::event::Event& event,
                  const std::shared_ptr<base::object::IObject>& hits);
    void onUpdate(const base::event::Event& event);

protected:
    virtual void _doDragMove() = 0;
    virtual void _doPickMove() = 0;
    virtual void _doClickButton() = 0;
    virtual void _doPressButton() = 0;
    virtual void _doCancelClickButton() = 0;
    virtual void _doUpdate() = 0;
    virtual void _doShowButton() = 0;
    virtual void _doHideButton() = 0;

    void _doShow() override;
    void _doHide() override;
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;

    void _startUpdateTick();
    void _stopUpdateTick();
    void _removeListner();
    void _addPickListener();
    [[nodiscard]] bool _guarded() const {
        return _guardTimer.getElapsedTime() < static_cast<long long>(_pressGuard);
    }
    /// A press counts only once the guard time has fully passed since the last show or click.
    [[nodiscard]] bool _pressGuardPassed() const {
        return _guardTimer.getElapsedTime() > static_cast<long long>(_pressGuard);
    }

    ButtonImageType _imageType;
    std::shared_ptr<base::event::EventListener> _updateListener;
    std::shared_ptr<base::event::PayloadListener> _pickListener;
    scene::layer::ILayer* _listenedLayer = nullptr;
    bool _listeningForUpdates = false;
    app::event::GuiApplicationEvent _cancelEvent;
    app::event::GuiApplicationEvent _pressEvent;
    base::toolkit::Timer _clickTimer;
    std::uint32_t _clickImageDuration = 1;
    std::uint32_t _pressGuard = 0;
    base::toolkit::Timer _guardTimer;
    ButtonState _state = ButtonState::None;
    bool _focused = false;
    bool _clicking = false;
    bool _pressed = false;
    image::Color _clickTintColor{0};
    image::Color _disableTintColor{0};
};

/// A button with an image per state. It reports a press (type 2), a click (type 0) and a cancel
/// (type 1), and shows its click image while pressed.
class Button final : public ButtonBase {
public:
    Button(GuiBase* owner, std::string id, ButtonImageType type = ButtonImageType::Plain);
    ~Button() override;

    /// Also the image of every state.
    void setImage(const std::shared_ptr<image::ImageData>& image) override;
    void release() override;
    void setButtonState(ButtonState state) override;
    [[nodiscard]] virtual bool isSelected() const { return _selected; }

    void setClickImage(const std::shared_ptr<image::ImageData>& image) { _clickImage = image; }
    void setOnImage(const std::shared_ptr<image::ImageData>& image) { _onImage = image; }
    void setOnClickImage(const std::shared_ptr<image::ImageData>& image) { _onClickImage = image; }
    void setDisableImage(const std::shared_ptr<image::ImageData>& image) { _disableImage = image; }
    [[nodiscard]] const std::shared_ptr<image::ImageData>& getClickImage() const {
        return _clickImage;
    }
    [[nodiscard]] const std::shared_ptr<image::ImageData>& getOnImage() const { return _onImage; }
    [[nodiscard]] const std::shared_ptr<image::ImageData>& getOnClickImage() const {
        return _onClickImage;
    }
    [[nodiscard]] const std::shared_ptr<image::ImageData>& getDisableImage() const {
        return _disableImage;
    }
    void setClickImageStaticRectangle(const Rect& rect) { _clickStatic = rect; }
    void setOnClickImageStaticRectangle(const Rect& rect) { _onClickStatic = rect; }
    void setDisableImageStaticRectangle(const Rect& rect) { _disableStatic = rect; }

protected:
    void _doDragMove() override;
    void _doPickMove() override;
    void _doClickButton() override;
    void _doPressButton() override;
    void _doCancelClickButton() override;
    void _doUpdate() override;
    void _doShowButton() override;
    void _doHideButton() override;
    [[nodiscard]] const std::shared_ptr<image::ImageData>& _getDisableImage() const override;
    [[nodiscard]] const std::shared_ptr<image::ImageData>& _getDrawImage() const override;

private:
    void _useMargin(const Margin& margin);
    void _useStatic(const std::shared_ptr<image::ImageData>& image, const Rect& rect);

    std::shared_ptr<image::ImageData> _disableImage;
    std::shared_ptr<image::ImageData> _clickImage;
    std::shared_ptr<image::ImageData> _onImage;
    std::shared_ptr<image::ImageData> _onClickImage;
    Rect _clickStatic = Rect::Zero();
    Rect _onClickStatic = Rect::Zero();
    Rect _disableStatic = Rect::Zero();
    bool _selected = false;
};

}  // namespace zarvo::app::api::gui::component
