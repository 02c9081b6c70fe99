/*
 * Shows a compass image on the screen and turns it as the map camera rolls. Compass builds the
 * panel, listens to the camera while shown and hands the roll to CompassGui. The panel writes
 * rotation and placement as parameters of the first renderable in its shape, then asks the engine
 * to draw. A tap travels from the button to Compass::onClick, which may turn the map north before
 * it calls the layer's own click delegate.
 */
#include "zarvo/gui/Compass.h"

#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/gui/component/Buttons.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui {

namespace {

using graphics::effect::EffectParameterType;

constexpr const char* kCompassImage = "svc/images/gui/bitmap/map_ico_compass.png";
constexpr int kCompassZOrder = 1000;
constexpr Vector2f kCompassPosition{25.0F, 25.0F};
constexpr std::uint32_t kClicked = 0;

// Null as long as the panel has no shape, mesh or renderable, so callers must test it. The pointer
// is borrowed from the shape and is meant for immediate use.
graphics::renderable::IRenderable* firstRenderable(const GuiBase& panel) {
    const auto& shape = panel.getPanelShape();
    if (!shape || shape->getMeshes().empty()) return nullptr;
    const auto& renderables = shape->getMeshes().front()->getRenderables();
    return renderables.empty() ? nullptr : renderables.front().get();
}

}  // namespace

void CompassGui::_doInitialize() {
    _button = std::make_shared<component::Button>(
        this, component::GuiComponentBase::GenerateAutoId(), component::ButtonImageType::Plain);
    _button->setImage(_option.image);
    // updateViewTransform reads this origin back when it places the image.
    _button->setOrigin({Vertical::Middle, Horizontal::Center});
    addRootComponent(_button);
}

void CompassGui::_doClickable() {
    // _doUnclickable removes whatever listener the option holds then, so the option must not
    // change in between.
    if (_button && _option.clickDelegate)
        _button->addEventListener(kClicked, _option.clickDelegate);
}

void CompassGui::_doUnclickable() {
    if (_button && _option.clickDelegate) {
        _button->removeEventListener(kClicked, _option.clickDelegate);
    }
}

void CompassGui::updateDirection(float angle) {
    // An unchanged angle costs no redraw. The stored direction starts at 0, so a first angle of 0
    // writes no parameter either.
    if (angle == _direction) return;
    if (auto* renderable = firstRenderable(*this)) {
        // The inverse makes the image turn against the angle given: 0.5 radians becomes a turn of
        // -0.5 about the same axis.
        const Quaternionf turn = EulerAnglef(0.0F, 0.0F, angle).toQuaternion().inverseCopy();
        renderable->setParameter(EffectParameterType::PixelRotation,
                                 {turn.x, turn.y, turn.z, turn.w});
    }
    _direction = angle;
    if (getEngine()) getEngine()->needDrawing();
}

void CompassGui::updateViewTransform() {
    auto* renderable = firstRenderable(*this);
    if (!_button || !renderable) return;
    const Vector2f at =
        _getViewPositionFromOrigin(getViewPosition(), _button->getOrigin(), _button->getViewSize());
    // One vector carries both values: the position in x and y, the scale in z and w.
    renderable->setParameter(EffectParameterType::PixelTranslationScale,
                             {at.x, at.y, getViewScale().x, getViewScale().y});
    if (getEngine()) getEngine()->needDrawing();
}

Compass::Compass(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer)
    : PanelSpriteBase(engine, view, layer, kId) {
    // No panel exists yet, so the placement is kept in the base's fields until _doInitialize
    // copies it over.
    _zOrder = kCompassZOrder;
    _viewTransform.position = kCompassPosition;
    _viewTransform.origin = {Vertical::Top, Horizontal::Right};
}

Compass::~Compass() = default;

void Compass::_doInitialize() {
    // The listeners come first because the panel's option takes the click listener, and the option
    // in turn must be set before the panel is initialised.
    _cameraListener = base::event::makeListener(this, &Compass::onCameraUpdated);
    _clickListener = base::event::makeListener(this, &Compass::onClick);
    auto panel = std::make_shared<CompassGui>(_engine, _view, kId);
    panel->setOption(
        {content::asset::AssetManager::GetInstance().getImageDataResource(kCompassImage, false),
         _clickListener});
    panel->setLayer(_layer ? _layer->getInternalLayer() : nullptr);
    panel->setViewPositionOrigin(_viewTransform.origin);
    panel->setViewPosition(_viewTransform.position);
    // The z-order reaches the panel only through setZOrder while shown.
    panel->initialize();
    panel->setClickable(true);
    // Stored only once it is fully set up, so the other methods find either no panel or a finished
    // one.
    _panel = std::move(panel);
}

void Compass::_doRelease() {
    // Hiding first takes the listener off the camera and hides the panel while it still exists.
    _doHide();
    if (_panel) _panel->release();
    _panel.reset();
}

void Compass::_doShow() {
    if (!_panel) return;
    _panel->show();
    if (!_view || !_view->getSceneManager()) return;
    const auto& camera = _view->getSceneManager()->getCamera();
    if (!camera) return;
    // Showing twice in a row must not subscribe twice, since _doHide removes the listener once.
    if (!_listenedCamera) {
        camera->addEventListener(scene::node::camera::CameraEvent::TransformUpdated,
                                 _cameraListener);
        _listenedCamera = camera.get();
    }
    // The camera may have turned while the compass was hidden, or before it was made; it shows
    // the heading at once rather than at the next camera change.
    _panel->updateDirection(static_cast<float>(camera->getEulerOrientation().roll));
}

void Compass::_doHide() {
    // The listener comes off the camera it was added to, which need not be the scene's current
    // one. The pointer does not own that camera, so it must still be alive here.
    if (_listenedCamera) {
        _listenedCamera->removeEventListener(scene::node::camera::CameraEvent::TransformUpdated,
                                             _cameraListener);
        _listenedCamera = nullptr;
    }
    if (_panel) _panel->hide();
}

void Compass::onCameraUpdated(const base::event::Event&) {
    if (!_panel || !_view || !_view->getSceneManager()) return;
    const auto& camera = _view->getSceneManager()->getCamera();
    if (camera) _panel->updateDirection(static_cast<float>(camera->getEulerOrientation().roll));
}

void Compass::onClick(const base::event::Event& event) {
    if (_backToNorthOnClick) {
        if (const auto cameras = MapCameraManager::Get(_engine, _view))
            cameras->getBackNorth(false);
    }
    // Runs whether or not the tap also turned the map.
    if (_layer && _layer->getClickDelegate()) (*_layer->getClickDelegate())(event);
}

}  // namespace zarvo::app::api::gui
