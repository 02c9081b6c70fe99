/*
 * Draws a body and a tail at a map position and can slide that position to a target over time. The
 * window owns the panel and the mover and passes state down to them; the mover calls back into the
 * window on engine updates, and once more when the move is complete. Positions end up on the
 * panel's shape, raised on the screen while a lift is set. Being shown and being enabled are
 * separate states, and the panel is visible only when both hold.
 */
#include "zarvo/gui/InfoWindow.h"

#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/ShownPosition.h"

namespace zarvo::app::api::gui {

namespace {

using graphics::effect::EffectParameterType;

constexpr const char* kMoveAtId = "point_infoWindow_move_at";
// In milliseconds. Only a starting value, since each moveAt() sets its own duration.
constexpr std::uint32_t kDefaultMoveTime = 1000;

/// A transparent pixel at the bottom centre: stands in for a missing body or tail.
std::shared_ptr<builder::GuiComponentData> placeholder() {
    auto data = std::make_shared<builder::BitmapData>();
    data->image = component::MakeFilledBitmap(1, 1, image::Color(0));
    data->origin = {Vertical::Bottom, Horizontal::Center};
    data->alignment = data->origin;
    return data;
}

}  // namespace

// Pixels per density-independent pixel, or 1 when scaling is off or no graphics device can be
// reached.
float CustomInfoWindow::_scale() const {
    if (!_data.useDpScale || !getRenderView() || !getRenderView()->getGraphicsDevice()) return 1.0F;
    return getRenderView()->getGraphicsDevice()->getInfo().displayScale;
}

void CustomInfoWindow::_doInitialize() {
    _clickables.clear();
    const auto body = _data.body ? _data.body : placeholder();
    const auto tail = _data.tail ? _data.tail : placeholder();
    _bodyRoot = body->build(this, &_clickables);
    _tailRoot = tail->build(this, &_clickables);
    // build() may yield nothing even from a given record, so the placeholder steps in a second
    // time. Both roots are therefore expected to exist below.
    if (!_bodyRoot) _bodyRoot = placeholder()->build(this, nullptr);
    if (!_tailRoot) _tailRoot = placeholder()->build(this, nullptr);
    const float scale = _scale();
    _bodyRoot->setDpScale(scale);
    _tailRoot->setDpScale(scale);
    _routing.collect(_bodyRoot, _clickables);
    // The order matters: updateViewTransform() takes renderable 0 for the body and 1 for the tail.
    addRootComponent(_bodyRoot);
    addRootComponent(_tailRoot);
}

void CustomInfoWindow::_doRelease() {
    _routing.clear();
    if (_bodyRoot) _bodyRoot->release();
    if (_tailRoot) _tailRoot->release();
    _bodyRoot.reset();
    _tailRoot.reset();
    _clickables.clear();
}

// Offsets add up from the anchor: first the tail, then the body relative to the tail. With scale
// 2, anchorOffset (0, -10) and bodyOffset (0, -30), the tail lands at (0, -20) and the body at (0,
// -80).
void CustomInfoWindow::updateViewTransform() {
    const auto& shape = getPanelShape();
    if (!shape || shape->getMeshes().empty()) return;
    const auto& renderables = shape->getMeshes().front()->getRenderables();
    // Both pieces must have a renderable, as the loop reads indices 1 and 0 unchecked.
    if (renderables.size() < 2) return;
    const float scale = _scale();
    Vector2f offset = _data.anchorOffset * scale;
    const Vector2f anchor = getViewAnchor() * scale;
    const Quaternionf& q = getViewOrientation();
    for (const std::size_t index : {std::size_t{1}, std::size_t{0}}) {
        auto& renderable = *renderables[index];
        renderable.setParameter(EffectParameterType::PixelTranslationScale,
                                {offset.x, offset.y, getViewScale().x, getViewScale().y});
        renderable.setParameter(EffectParameterType::PixelAnchor, {anchor.x, anchor.y, 1, 1});
        renderable.setParameter(EffectParameterType::PixelRotation, {q.x, q.y, q.z, q.w});
        offset = offset + _data.bodyOffset * scale;
    }
}

InfoWindowMoveAt::InfoWindowMoveAt(IAppEngine* engine, view::IRenderView* view, InfoWindow* owner)
    : ApiObjectBase(engine, view, kMoveAtId), _owner(owner) {
    // Yields progress from 0 to 1 rather than coordinates; onUpdate() turns it into a position.
    _interpolator.setOption({.duration = static_cast<std::int32_t>(kDefaultMoveTime),
                             .startValue = 0.0F,
                             .endValue = 1.0F,
                             .method = math::interpolation::InterpolationMethod::Linear});
}

// The listener is bound to this object, so it must be off the engine before the object goes.
InfoWindowMoveAt::~InfoWindowMoveAt() {
    _listen(false);
}

void InfoWindowMoveAt::_doInitialize() {
    _updateListener = base::event::makeListener(this, &InfoWindowMoveAt::onUpdate);
}

// The flag makes repeated calls harmless: the listener is added once and removed once, however
// often start, stop, enable and disable overlap.
void InfoWindowMoveAt::_listen(bool listen) {
    if (listen == _listening || !_engine || !_updateListener) return;
    if (listen) {
        _engine->addEventListener(EngineEvent::Update, _updateListener);
    } else {
        _engine->removeEventListener(EngineEvent::Update, _updateListener);
    }
    _listening = listen;
}

// Splits the way into a unit direction and a length. From (0, 0, 0) to (30, 40, 0) the distance is
// 50 and the direction (0.6, 0.8, 0), so progress 0.5 gives (15, 20, 0). A call during a move
// starts afresh from the position reached so far.
void InfoWindowMoveAt::moveAt(const Vector3d& target, std::uint32_t milliseconds) {
    _startPosition = _owner->getPosition();
    _direction = target - _startPosition;
    _distance = _direction.normalize();
    // A time of 0 becomes 1 ms, so the duration is not empty.
    _interpolator.setDraution(static_cast<std::int32_t>(std::max(milliseconds, 1U)));
    // While disabled the move is only marked as running; _doEnable() then attaches the listener.
    if (isEnable()) _listen(true);
    _interpolator.start();
    _moving = true;
}

// Leaves the window where the last update put it and reports no end.
void InfoWindowMoveAt::stop() {
    if (!_moving) return;
    _interpolator.stop();
    _moving = false;
    _listen(false);
}

void InfoWindowMoveAt::onUpdate(const base::event::Event&) {
    const auto& result = _interpolator.getValue();
    // Uses the animator's setter because setPosition() would stop this very move.
    _owner->setPositionFromAnimator(_startPosition + _direction * (result.value * _distance));
    if (result.state == base::toolkit::TimeInterpolatorState::Finished) {
        // Stopped before the report, so that a listener that starts another move from the event
        // does not have it cancelled here.
        stop();
        _owner->onMoveEnded();
    }
}

void InfoWindowMoveAt::_doEnable() {
    if (_moving) _listen(true);
}

// Keeps _moving set, so that the next enable resumes listening.
void InfoWindowMoveAt::_doDisable() {
    _listen(false);
}

void InfoWindowMoveAt::_doRelease() {
    _listen(false);
    _updateListener.reset();
    _interpolator.stop();
    _moving = false;
}

// The base is constructed before the members, so data.name is read before data is moved from.
InfoWindow::InfoWindow(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer,
                       InfoWindowData data)
    : ApiObjectBase(engine, view, data.name),
      _layer(layer),
      _data(std::move(data)),
      _moveAt(engine, view, this) {}

InfoWindow::~InfoWindow() = default;

void InfoWindow::_doInitialize() {
    auto panel = std::make_shared<CustomInfoWindow>(_engine, _view, _data.name);
    // Must come before initialize(), which builds the component trees from this record.
    panel->setData({.body = _data.body,
                    .tail = _data.tail,
                    .bodyOffset = _data.bodyOffset,
                    .anchorOffset = _data.anchorOffset,
                    .clickDelegate = _layer ? _layer->getClickDelegate() : nullptr,
                    .useDpScale = _data.useDpScale});
    panel->setLayer(_layer ? _layer->getInternalLayer() : nullptr);
    panel->setZOrder(_data.zOrder);
    panel->setClickable(true);
    panel->initialize();
    // Stored first, because _pushPosition() reaches the shape through _panel.
    _panel = std::move(panel);
    _pushPosition();
    _moveAt.initialize();
}

void InfoWindow::_doRelease() {
    // The mover goes first, so that no update arrives while the panel is being torn down.
    _moveAt.release();
    if (_panel) _panel->release();
    _panel.reset();
    _data.body.reset();
    _data.tail.reset();
}

void InfoWindow::_doEnable() {
    _moveAt.enable();
    if (_shown && _panel) _panel->show();
}

// Hides the panel but keeps _shown, so that enabling brings the window back.
void InfoWindow::_doDisable() {
    if (_shown && _panel) _panel->hide();
    _moveAt.disable();
}

void InfoWindow::show() {
    // Without a scene layer the request is dropped, not remembered for later.
    if (_shown || !_layer || !_layer->getInternalLayer()) return;
    _shown = true;
    if (isEnable() && _panel) {
        _panel->show();
        // Places the billboard at once, without waiting for the next updateSpriteTransform() call.
        _panel->updateSpriteTransform();
    }
}

void InfoWindow::hide() {
    if (!_shown || !_layer || !_layer->getInternalLayer()) return;
    _shown = false;
    if (isEnable() && _panel) _panel->hide();
}

void InfoWindow::setZOrder(int zOrder) {
    _data.zOrder = zOrder;
    // Applied at once, so that the next show draws at this order.
    if (_panel) _panel->setZOrder(zOrder);
    if (_engine) _engine->needDrawing();
}

const base::toolkit::SizeT<unsigned int>& InfoWindow::getViewSize() const {
    static const base::toolkit::SizeT<unsigned int> kNone{0U, 0U};
    return isEnable() && _panel ? _panel->getViewSize() : kNone;
}

std::shared_ptr<component::GuiComponentBase> InfoWindow::findComponent(
    const std::string& id) const {
    return _panel ? _panel->findComponent(id) : nullptr;
}

// An explicit position overrides a running move, which then ends without a Moved event.
void InfoWindow::setPosition(const Vector3d& position) {
    if (_moveAt.isMoving()) _moveAt.stop();
    setPositionFromAnimator(position);
}

void InfoWindow::setPositionFromAnimator(const Vector3d& position) {
    _data.position = position;
    if (!isEnable()) return;
    _pushPosition();
    if (_engine) _engine->needDrawing();
}

void InfoWindow::setDropLift(double pixels) {
    _dropLift = pixels;
    if (!isEnable()) return;
    _pushPosition();
    if (_engine) _engine->needDrawing();
}

// Works on the screen: projects the anchor, moves up by the lift and asks the view which position
// is shown there. As y grows downwards, an anchor at (200, 300) with a lift of 50 is drawn at
// (200, 250). Without a lift the anchor is returned exactly, with no round trip through the
// projection.
Vector3d InfoWindow::getDrawnPosition() const {
    if (_dropLift == 0.0 || !_view) return _data.position;
    // A window lifted above the horizon stands in the air over its anchor, where it is drawn.
    const Vector2d lift(0.0, _dropLift);
    return view::GetPositionShownAt(*_view, _view->project2d(_data.position) - lift,
                                    _data.position);
}

void InfoWindow::_pushPosition() {
    const auto& shape = _panel ? _panel->getPanelShape() : nullptr;
    if (!shape) return;
    shape->setPosition(getDrawnPosition());
    // The new position has to be set before the transform is recomputed from it.
    shape->updateTransform();
}

void InfoWindow::moveAt(const Vector3d& target, std::uint32_t milliseconds) {
    _moveAt.moveAt(target, milliseconds);
}

// Reached only when a move runs to its end. The final position has already been stored by then, so
// the event carries it.
void InfoWindow::onMoveEnded() {
    if (!_layer || !_layer->getClickDelegate()) return;
    event::GuiApplicationEvent ended(nullptr, event::GuiEventType::Moved);
    ended.setRenderView(_view);
    ended.setGui(_panel.get());
    ended.setPosition(_data.position);
    (*_layer->getClickDelegate())(ended);
}

void InfoWindow::updateSpriteTransform() {
    if (_shown && _panel) _panel->updateSpriteTransform();
}

const std::shared_ptr<scene::node::shape::IShape>& InfoWindow::getShape() const {
    // The result is a reference, so the empty case needs an object that outlives the call.
    static const std::shared_ptr<scene::node::shape::IShape> kNone;
    return _panel ? _panel->getPanelShape() : kNone;
}

}  // namespace zarvo::app::api::gui
