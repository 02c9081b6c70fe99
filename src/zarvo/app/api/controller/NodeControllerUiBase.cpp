/*
 * Announces a controller's moves as camera events, and disables the controller when its view is
 * hidden. `_moving` pairs the events: `start` sets it, and `stop` sends an end only if it finds it
 * set, so a second `stop` sends nothing. Releasing drops the visibility subscription.
 */
#include "zarvo/app/api/controller/NodeControllerUiBase.h"

#include <utility>

#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {

using event::CameraMoveEventType;

NodeControllerUiBase::NodeControllerUiBase(IAppEngine* engine, view::IRenderView* view,
                                           GestureType gestureType, std::string name)
    : ApiObjectBase(engine, view, std::move(name)), _gestureType(gestureType) {}

void NodeControllerUiBase::_doInitialize() {
    _visibility = _view->subscribe(view::ViewEvent::VisibilityChanged, this,
                                   &NodeControllerUiBase::onChangedRenderViewVisible);
}

void NodeControllerUiBase::_doRelease() {
    _visibility.reset();
    // The flag is cleared without sending an end, so a `stop` that comes after the release stays
    // silent.
    _moving = false;
}

void NodeControllerUiBase::onChangedRenderViewVisible(const base::event::Event& event) {
    if (event.sender == _view && !_view->getVisible()) disable();
}

void NodeControllerUiBase::start() {
    _moving = true;
    SendCameraMoveEvent(*_engine, *_view, *this, CameraMoveEventType::MoveStart, _gestureType);
}

void NodeControllerUiBase::stop() {
    if (!std::exchange(_moving, false)) return;
    SendCameraMoveEvent(*_engine, *_view, *this, CameraMoveEventType::MoveEnd, _gestureType);
}

}  // namespace zarvo::app::api::controller
