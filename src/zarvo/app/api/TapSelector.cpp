/*
 * Checks the touch board on each engine update for the gestures in its order and hands each tap
 * found to the owner's callback, which may in turn call the pick method here. The loop ends early
 * when the callback returns true or when the selector is stopped from within it.
 */
#include "zarvo/app/api/TapSelector.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/physics/pick/NearestAndLayerOrderPicker.h"
#include "zarvo/scene/ViewPickScene.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

void TapSelector::start(IAppEngine& engine, view::IRenderView& view) {
    _view = &view;
    _board = engine.getTouchEventManager(&view);
    // The picker is made on the first start and kept through later stops, so it stays bound to the
    // view given then.
    if (!_picker) {
        _picker = std::make_shared<physics::pick::NearestAndLayerOrderPicker>(
            &view, std::make_shared<scene::ViewPickScene>(view));
    }
    _updates = engine.subscribe(EngineEvent::Update, this, &TapSelector::_onUpdate);
}

void TapSelector::stop() {
    // Besides dropping the view, this ends a loop in the update that may be running further up the
    // stack.
    _view = nullptr;
    _updates.reset();
}

bool TapSelector::pick(GestureType gesture, const Vector2d& point,
                       const std::vector<std::string>& layers) {
    const auto& hits = _picker->pickScreenPoint(point, layers, static_cast<std::int32_t>(gesture));
    return hits->getCollisionCount() > 0;
}

void TapSelector::_onUpdate() {
    if (!_view->isValid()) return;

    // A pick reaches the host, which may remove the view and with it the owner.
    const auto self = shared_from_this();
    // Both conditions are read anew each round, because a pick may stop the selector or set
    // another, shorter order.
    for (std::size_t index = 0; _view && index < _order.size(); ++index) {
        const GestureType gesture = _order[index];
        if (!_board->isProcessing(gesture)) continue;
        const Vector2f& tap = _board->getEventInfo().tapPositions.front();
        if (_select(gesture, {tap.x, tap.y})) return;
    }
}

}  // namespace zarvo::app::api
