/*
 * Follows each finger from press to lift and reports press, drag, cancel and end to the scene
 * layer that was hit. A press picks among the registered layers and stores a copy of the hit under
 * the finger's id; later phases work from that stored hit rather than from whatever lies under the
 * finger. Options are looked up by layer name at each step, so removing a layer silences touches
 * already on it. A press may also disable the view's tap selection until the next press or a
 * reset.
 */
#include "zarvo/app/api/TouchInteractionManager.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/MapObjectSelectionManager.h"
#include "zarvo/app/api/ObjectSelectionManager.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/physics/pick/Collisions.h"
#include "zarvo/physics/pick/NearestAndLayerOrderPicker.h"
#include "zarvo/physics/pick/NearestPicker.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/ViewPickScene.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/LayerEvent.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

namespace {

using input::touch::TouchEventPhase;
using input::touch::TouchPoint;

Vector2d positionOf(const TouchPoint& point) {
    return {point.position.x, point.position.y};
}

// Map views and other views have different selection managers; a view without a view manager is
// treated as one of the others.
std::shared_ptr<IApiManager> selectionManagerOf(const IAppEngine& engine,
                                                const view::IRenderView& view) {
    const auto viewManager = engine.getViewManager(view);
    if (viewManager && viewManager->getType() == config::ViewType::Map) {
        return MapObjectSelectionManager::Get(&engine, &view);
    }
    return ObjectSelectionManager::Get(&engine, &view);
}

}  // namespace

TouchInteractionManager::TouchInteractionManager(IAppEngine* engine, view::IRenderView* view,
                                                 bool byLayerOrder)
    : ApiManager(engine, view), _byLayerOrder(byLayerOrder) {}

void TouchInteractionManager::_doInitialize() {
    if (_byLayerOrder) {
        _picker = std::make_shared<physics::pick::NearestAndLayerOrderPicker>(
            _view, std::make_shared<scene::ViewPickScene>(*_view));
    } else {
        _picker = std::make_shared<physics::pick::NearestPicker>(
            _view, std::make_shared<scene::ViewPickScene>(*_view));
    }
    // The picker itself must not send events, since a repeated pick during a move or lift is only
    // a test. What a layer hears is decided here and sent separately.
    _picker->setFireEvent(false);
}

void TouchInteractionManager::_doRelease() {
    // Without a picker later touches are turned away at once, so a touch that arrives after
    // release does no harm to the cleared state.
    _picker.reset();
    _layers.clear();
    _pressed.clear();
    _cancelledByMove.clear();
}

void TouchInteractionManager::addInteractionLayer(const std::string& name,
                                                  const InteractionOptions& options) {
    // The first registration of a name stands: adding it again does not change its options. To
    // change them, the layer has to be removed first.
    if (std::ranges::find(_layers, name, &InteractionLayer::name) != _layers.end()) return;
    _layers.push_back({.name = name, .options = options});
}

void TouchInteractionManager::removeInteractionLayer(const std::string& name) {
    std::erase_if(_layers, [&name](const InteractionLayer& layer) { return layer.name == name; });
}

// For a press or a lift, the points must contain the id. A move handles all points, not just the
// one named, and is consumed if at least one of them is. A cancelled touch is never reported as
// consumed.
bool TouchInteractionManager::onTouchEvent(TouchEventPhase phase, int id,
                                           const input::touch::TouchPoints& points) {
    if (!_picker) return false;

    bool consumed = false;
    switch (phase) {
        case TouchEventPhase::Began: return _onPress(points.at(id), points.size() == 1);
        case TouchEventPhase::Ended: return _onLift(points.at(id));
        case TouchEventPhase::Moved:
            for (const auto& [pointId, point] : points) {
                consumed |= _onMove(point);
            }
            break;
        case TouchEventPhase::Cancelled:
            _cancelledByMove.erase(id);
            if (const Hit pressed = _takePressed(id)) _send(TouchAction::Cancel, pressed);
            break;
    }
    return consumed;
}

// Clears what an earlier touch left behind before picking: the block on selection and any state
// stored under the same id. The block is lifted even if this press hits nothing.
bool TouchInteractionManager::_onPress(const TouchPoint& point, bool alone) {
    _blockSelection(false);
    _pressed.erase(point.id);
    _cancelledByMove.erase(point.id);

    std::vector<std::string> candidates;
    for (const auto& [name, options] : _layers) {
        // With a second finger down, layers for single touch only are left out of the pick, so
        // such a layer cannot hide an object of another layer behind it.
        if (alone || !options.singleTouchOnly) candidates.push_back(name);
    }
    const Hit hit = _picker->pickScreenPoint(positionOf(point), candidates,
                                             static_cast<std::int32_t>(TouchAction::Press));
    // The options are a copy, so they can still be read after the listener has changed the list of
    // layers.
    const auto options = _optionsOf(hit);
    if (!options) return false;

    // The picker reuses its result.
    const auto pressed = std::make_shared<physics::pick::Collisions>(1);
    pressed->copyFrom(*hit);
    _pressed[point.id] = pressed;
    if (options->blockSelection) _blockSelection(true);
    // Last, because the layer's listener may remove the layer or the whole view.
    _send(TouchAction::Press, hit);
    return options->consumeTouch;
}

bool TouchInteractionManager::_onMove(const TouchPoint& point) {
    const auto found = _pressed.find(point.id);
    // Holding the pointer keeps the hit alive if a listener resets the touches while the event is
    // being sent.
    const Hit pressed = found != _pressed.end() ? found->second : nullptr;
    const auto options = _optionsOf(pressed);
    if (!options) return false;

    if (options->draggable) {
        // The drag is measured from the press, not from the last move: pressed at (100, 100) and
        // now at (130, 90), it is (30, -10).
        _send(TouchAction::Drag, pressed, positionOf(point) - pressed->getScreenPoint());
    } else if (options->cancelOnLeave) {
        const bool left = !_pickAgain(pressed, point, TouchAction::Cancel);
        if (left) {
            // Remembered so that lifting the finger outside does not send a further cancel. The
            // press itself stays stored, so the finger can come back.
            _cancelledByMove.insert(point.id);
            _send(TouchAction::Cancel, pressed);
        } else {
            // Back on the object, the touch counts as live again and can finish with an end, or
            // with another cancel if it leaves once more.
            _cancelledByMove.erase(point.id);
        }
    }
    return options->consumeTouch;
}

bool TouchInteractionManager::_onLift(const TouchPoint& point) {
    const Hit pressed = _takePressed(point.id);
    // Taken out before the options are checked, so that no mark stays behind when the layer has
    // been removed.
    const bool cancelledByMove = _cancelledByMove.erase(point.id) > 0;
    const auto options = _optionsOf(pressed);
    if (!options) return false;

    // A drag ends with the hit of its press wherever the finger is lifted. Other touches end only
    // if the same object is still under the finger.
    const Hit released =
        options->draggable ? pressed : _pickAgain(pressed, point, TouchAction::End);
    if (released) {
        _send(TouchAction::End, released);
    } else if (!cancelledByMove) {
        // A finger lifted off the object with no move between would leave it pressed for good.
        _send(TouchAction::Cancel, pressed);
    }
    return options->consumeTouch;
}

// Forgets the touches without telling the layers: no cancel is sent for objects that are pressed.
void TouchInteractionManager::resetTouchEvents() {
    _pressed.clear();
    _cancelledByMove.clear();
    _blockSelection(false);
}

// Empty for a null hit, for one without collisions and for a layer that is not registered, so
// callers need just one check.
std::optional<InteractionOptions> TouchInteractionManager::_optionsOf(const Hit& hit) const {
    if (!hit || hit->getCollisionCount() == 0) return std::nullopt;
    const auto found = std::ranges::find(_layers, hit->getLayer(), &InteractionLayer::name);
    return found != _layers.end() ? std::optional(found->options) : std::nullopt;
}

TouchInteractionManager::Hit TouchInteractionManager::_pickAgain(const Hit& pressed,
                                                                 const TouchPoint& point,
                                                                 TouchAction action) {
    // Searches only the layer of the press, so an object of another layer that now lies in front
    // does not count as leaving.
    const Hit& hit = _picker->pickScreenPoint(positionOf(point), pressed->getLayer(),
                                              static_cast<std::int32_t>(action));
    return pressed->compare(*hit) ? hit : nullptr;
}

TouchInteractionManager::Hit TouchInteractionManager::_takePressed(int id) {
    // Removed before an event is sent, so a listener that calls back in finds the touch already
    // finished.
    auto entry = _pressed.extract(id);
    return entry ? std::move(entry.mapped()) : nullptr;
}

void TouchInteractionManager::_send(TouchAction action, const Hit& hit, const Vector2d& drag) {
    const auto layer = _view->getSceneManager()->getLayer(hit->getLayer());
    if (!layer) return;

    // The event carries a plain pointer to the picker, and a listener may release this manager
    // while it is dispatched; the copy keeps the picker alive until then.
    const auto sender = _picker;
    scene::layer::LayerEvent event(sender.get(), scene::layer::LayerEventType::Picked,
                                   static_cast<std::int32_t>(action));
    event.setDragVec(drag);
    layer->dispatch(event, hit);
}

void TouchInteractionManager::_blockSelection(bool block) {
    // Acts only on a change, so unblocking at each press does not enable a selection manager that
    // was not blocked from here.
    if (std::exchange(_selectionBlocked, block) == block || !_view) return;
    const auto selection = selectionManagerOf(*_engine, *_view);
    if (!selection) return;
    if (block) {
        selection->disable();
    } else {
        selection->enable();
    }
}

}  // namespace zarvo::app::api
