/*
 * Turns the touches that a panel's layer reports into presses, clicks and cancels, and switches
 * the button's state to match. Showing a button attaches its pick listener and restarts the guard
 * timer; a Picked event is then checked against the button's own chunk and passed on to the
 * subclass hooks. A click holds the pressed look until an engine update finds that the click timer
 * has run out, so the update listener is attached only for that time. Hiding detaches both
 * listeners again.
 */
#include "zarvo/gui/component/Buttons.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/common/Log.h"
#include "zarvo/gui/GuiBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/physics/pick/ICollisions.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/LayerEvent.h"

namespace zarvo::app::api::gui::component {

namespace {

constexpr const char* kTag = "XfwCore";

/// The touch actions that the touch interaction manager sends through a layer.
enum class TouchAction : std::int32_t {
    // These values must match what the sender puts in the event's argument, since onPicked casts
    // that number straight to this type.
    Press = 13,
    End = 14,
    Cancel = 15,
    Drag = 16,
};

// The click event keeps type 0 from the base class, so a listener can tell the three events apart
// by type.
constexpr std::uint32_t kCancelEvent = 1;
constexpr std::uint32_t kPressEvent = 2;

}  // namespace

ButtonBase::ButtonBase(GuiBase* owner, std::string id, ButtonImageType type)
    : NinePatchBitmap(owner, std::move(id)), _imageType(type) {
    // This has to equal the number of quads written for the type, because it sets the chunk's
    // index range and where the next component's quads begin.
    _rectCount = type == ButtonImageType::NinePatch ? 9 : 1;
    _name = "ButtonBase";
    _collisionable = true;
    _updateListener = base::event::makeListener(this, &ButtonBase::onUpdate);
    _pickListener = base::event::makeListener(this, &ButtonBase::onPicked);
    _guardTimer.start();
    // Both start as copies of the click event that the base constructor filled in, so they carry
    // the same sender, panel and id.
    for (auto* event : {&_cancelEvent, &_pressEvent}) {
        *event = _event;
    }
    _cancelEvent.type = kCancelEvent;
    _pressEvent.type = kPressEvent;
}

ButtonBase::~ButtonBase() {
    _stopUpdateTick();
    _removeListner();
}

void ButtonBase::setImage(const std::shared_ptr<image::ImageData>& image) {
    // The choice is made by type on each call, because a plain button also derives from
    // NinePatchBitmap.
    if (_imageType == ButtonImageType::NinePatch) {
        NinePatchBitmap::setImage(image);
    } else {
        Bitmap::setImage(image);
    }
}

void ButtonBase::setImageStaticMargin(const Size& imageSize, const Margin& margin) {
    NinePatchBitmap::setImageStaticMargin(imageSize, margin);
    if (_imageType == ButtonImageType::NinePatch) return;
    // With no fixed part, the stretch area becomes the whole content size, but only once the
    // layout size is worked out again.
    _fixedPart = {0.0F, 0.0F};
    _calculateLayoutSize();
}

void ButtonBase::release() {
    NinePatchBitmap::release();
    if (_owner) {
        // Detaching comes before the resets below, because removal needs the same listener objects
        // that were added.
        _stopUpdateTick();
        _removeListner();
    }
    _cancelEvent.sender = nullptr;
    _pressEvent.sender = nullptr;
    _event.sender = nullptr;
    _updateListener.reset();
    _pickListener.reset();
}

// Only the first hit counts, and it must carry this button's chunk. A miss also drops a pending
// press, so an End that comes back over the button is not a click.
void ButtonBase::onPicked(const base::event::Event& event,
                          const std::shared_ptr<base::object::IObject>& hits) {
    if (!_owner || !_owner->isShow() || !_enabled) {
        // This detaches the pick listener, so no more touches arrive until the next _doShow.
        _doHide();
        return;
    }
    const auto* collisions = dynamic_cast<const physics::pick::ICollisions*>(hits.get());
    if (!collisions || collisions->getCollisionCount() == 0 || !collisions->getCollision(0) ||
        collisions->getCollision(0)->chunk.get() != _chunk || !_chunk) {
        _pressed = false;
        return;
    }
    switch (static_cast<TouchAction>(event.argument)) {
        case TouchAction::Press:
            // The comparison is strict: with a guard of 300 ms, a press at 300 ms is refused and
            // one at 301 ms counts.
            if (_pressGuardPassed()) {
                _pressed = true;
                _doPressButton();
            }
            break;
        case TouchAction::End:
            if (_pressed) {
                _doClickButton();
                _pressed = false;
                _guardTimer.start();
            }
            break;
        case TouchAction::Cancel:
            if (_pressed) {
                _doCancelClickButton();
                _pressed = false;
            }
            break;
        default: common::log2Error(kTag, "undefined button action type"); break;
    }
}

// A button that is hidden or disabled in the middle of a click stops its own ticking here, on the
// next update.
void ButtonBase::onUpdate(const base::event::Event&) {
    if (_owner && _owner->isShow() && _enabled) {
        _doUpdate();
    } else {
        _doHide();
    }
}

void ButtonBase::_doShow() {
    _addPickListener();
    _pressed = false;
    // A tap that opens the panel cannot also press a button that appears under the finger within
    // the guard time.
    _guardTimer.start();
    _doShowButton();
}

void ButtonBase::_doHide() {
    _stopUpdateTick();
    _removeListner();
    _doHideButton();
    _pressed = false;
}

void ButtonBase::_doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) {
    if (_imageType == ButtonImageType::NinePatch) {
        NinePatchBitmap::_doUpdatingVertex(bytes);
    } else {
        Bitmap::_doUpdatingVertex(bytes);
    }
    // Heard after the listeners that came before it.
    if (_chunk && _listenedLayer) {
        _removeListner();
        _addPickListener();
    }
}

void ButtonBase::_startUpdateTick() {
    // The flag keeps the listener from being registered twice.
    if (_listeningForUpdates || !_owner || !_owner->getEngine() || !_updateListener) return;
    _owner->getEngine()->addEventListener(EngineEvent::Update, _updateListener);
    _listeningForUpdates = true;
}

void ButtonBase::_stopUpdateTick() {
    if (!_listeningForUpdates) return;
    if (_owner && _owner->getEngine()) {
        _owner->getEngine()->removeEventListener(EngineEvent::Update, _updateListener);
    }
    _listeningForUpdates = false;
}

void ButtonBase::_removeListner() {
    if (!_listenedLayer) return;
    _listenedLayer->removeEventListener(scene::layer::LayerEventType::Picked, _pickListener);
    _listenedLayer = nullptr;
}

void ButtonBase::_addPickListener() {
    if (_listenedLayer || !_owner || !_owner->getLayer() || !_pickListener) return;
    // The joined layer is remembered, so that removal goes to that layer even if the panel has
    // since changed to another. It is a raw pointer, so the layer must outlive the listening.
    _listenedLayer = _owner->getLayer();
    _listenedLayer->addEventListener(scene::layer::LayerEventType::Picked, _pickListener);
}

Button::Button(GuiBase* owner, std::string id, ButtonImageType type)
    : ButtonBase(owner, std::move(id), type) {
    _name = "Button";
}

Button::~Button() = default;

void Button::setImage(const std::shared_ptr<image::ImageData>& image) {
    if (!IsDrawableImage(image)) return;
    ButtonBase::setImage(image);
    // This overwrites the image of every state, so images for single states have to be set
    // afterwards.
    _clickImage = _onImage = _onClickImage = _disableImage = image;
}

void Button::release() {
    ButtonBase::release();
    _cancelEvent.sender = nullptr;
    _pressEvent.sender = nullptr;
    _disableImage.reset();
    _clickImage.reset();
    _onImage.reset();
    _onClickImage.reset();
}

// This changes only the borders. The picture itself is chosen by _getDrawImage when the atlas is
// drawn.
void Button::setButtonState(ButtonState state) {
    if (state == _state) return;
    _state = state;
    switch (state) {
        case ButtonState::Normal: _useMargin(_imageStaticMargin); break;
        case ButtonState::Pressed: _useStatic(_clickImage, _clickStatic); break;
        case ButtonState::On: _useStatic(_onImage, _onClickStatic); break;
        case ButtonState::Disabled: _useStatic(_disableImage, _disableStatic); break;
        default: break;
    }
    if (!_owner) return;
    _owner->invalidate();
    // A press shows while the finger rests, when nothing else asks for a frame.
    if (auto* engine = _owner->getEngine()) engine->needDrawing();
}

void Button::_useMargin(const Margin& margin) {
    _staticMargin = margin;
    _staticSize = {margin.left + margin.right, margin.top + margin.bottom};
}

// The rectangle holds four borders, not an area: x is left, width right, y top and height bottom.
// With x 4, y 6, width 3 and height 5 the static size is 7 by 11. A state that shows the main
// image keeps the borders in force.
void Button::_useStatic(const std::shared_ptr<image::ImageData>& image, const Rect& rect) {
    if (image == _bitmap) return;
    _useMargin({static_cast<float>(rect.x), static_cast<float>(rect.width),
                static_cast<float>(rect.y), static_cast<float>(rect.height)});
}

const std::shared_ptr<image::ImageData>& Button::_getDisableImage() const {
    return _disableImage ? _disableImage : _bitmap;
}

const std::shared_ptr<image::ImageData>& Button::_getDrawImage() const {
    // Being disabled wins over the pressed state.
    if (!_enabled) return _getDisableImage();
    if (_state == ButtonState::Pressed && _clickImage) return _clickImage;
    return _bitmap;
}

void Button::_doPressButton() {
    if (_clicking || _guarded()) return;
    setButtonState(ButtonState::Pressed);
    dispatch(_pressEvent);
}

void Button::_doClickButton() {
    // _clicking stays true while the pressed image is held after a click, so further presses and
    // clicks are ignored until _doUpdate clears it.
    if (_clicking || _guarded()) return;
    setButtonState(ButtonState::Pressed);
    dispatch(_event);
    _clicking = true;
    _clickTimer.start();
    _startUpdateTick();
    _guardTimer.start();
}

void Button::_doCancelClickButton() {
    // A button already back to normal sends no cancel event.
    if (_state == ButtonState::Normal) return;
    setButtonState(ButtonState::Normal);
    dispatch(_cancelEvent);
}

void Button::_doUpdate() {
    // With a duration of 100 ms, an update at 90 ms changes nothing and one at 106 ms restores the
    // normal state and ends the ticking.
    if (!_clicking || _clickTimer.getElapsedTime() < static_cast<long long>(_clickImageDuration)) {
        return;
    }
    if (_state != ButtonState::Normal) {
        setButtonState(ButtonState::Normal);
    } else {
        common::log2Info(kTag, "unreachable code. button_doUpdate");
    }
    _clicking = false;
    _stopUpdateTick();
}

void Button::_doShowButton() {
    setButtonState(ButtonState::Normal);
}

void Button::_doHideButton() {
    // Hiding stops the ticking that would clear this flag, so leaving it set would block every
    // press after the next show.
    _clicking = false;
    setButtonState(ButtonState::Disabled);
}

void Button::_doPickMove() {
    if (_clicking || _guarded() || _state == ButtonState::Pressed) return;
    setButtonState(ButtonState::Pressed);
    dispatch(_pressEvent);
}

// Changes the look only: unlike _doPickMove it sends no press event and does not check the guard.
void Button::_doDragMove() {
    if (_clicking || _state == ButtonState::Pressed) return;
    setButtonState(ButtonState::Pressed);
}

}  // namespace zarvo::app::api::gui::component
