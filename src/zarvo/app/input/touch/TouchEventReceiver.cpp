/*
 * Takes finger events in surface pixels, finds the view that each finger belongs to and passes
 * them to that view's listeners in the view's own pixels. A press binds the finger to a view, and
 * the binding lasts until the lift even if the finger wanders off that view. Moves come in two
 * steps: pointMoved() only stores the new position, and moveEventOccured() then tells each view
 * that has changes once. Listeners may call back into the receiver, so deliveries work on copies
 * and look again afterwards at what is left.
 */
#include "zarvo/app/input/touch/TouchEventReceiver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ITouchEventListeningUi.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IRenderViewTouchManager.h"

namespace zarvo::app::input::touch {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

bool isFinite(const Vector2f& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// A view whose viewport starts at (100, 50) gets the surface point (130, 90) as (30, 40).
Vector2f convertToViewRectLocalPoint(const Vector2f& point,
                                     const view::IViewport::Rectangle& rectangle) {
    return point - Vector2f(static_cast<float>(rectangle.x), static_cast<float>(rectangle.y));
}

}  // namespace

/// One view as a target of touches.
struct TouchEventReceiver::ReceiverInfo {
    std::string name{};
    std::weak_ptr<view::IRenderView> view{};
    std::vector<std::weak_ptr<api::ITouchEventListeningUi>> listeners{};
    TouchPoints points{};
    /// A point has moved since the last move event.
    bool moved = false;
    /// The storage of the last copy that the listeners were given.
    TouchPoints spareSnapshot{};

    /// Returns where the point is in the view.
    Vector2f update(int id, TouchEventPhase phase, const Vector2f& surfacePoint, double time) {
        const auto [entry, isNew] = points.try_emplace(id);
        TouchPoint& point = entry->second;
        point.id = id;
        point.phase = phase;
        point.timeStamp = time;
        // A press repeated for a finger that is still down goes on with the touch it had.
        if (isNew) point.beganTimeStamp = time;
        // An event without a finite point leaves the finger where it was last seen. The view must
        // still exist here; callers make sure of it through _findHolder() or _findAt().
        if (isFinite(surfacePoint)) {
            const auto& rectangle = view.lock()->getViewport().getRectangle();
            point.position = convertToViewRectLocalPoint(surfacePoint, rectangle);
        }
        return point.position;
    }

    // Asks the listeners in the order they were added until one returns true, which keeps the
    // event from the rest. The caller must hold a shared pointer to this object, since a listener
    // may have it removed from the receiver during the call.
    void deliver(TouchEventPhase phase, int id) {
        // Listeners call the host, which may reset the touches or remove the view meanwhile. Either
        // leaves no points, and so nothing more to tell.
        // The copy takes the storage of the last one, which a nested delivery cannot share.
        TouchPoints snapshot = std::exchange(spareSnapshot, {});
        snapshot = points;
        // Counted by index because a listener added during a call may move the vector's storage.
        for (std::size_t index = 0; index < listeners.size() && !points.empty(); ++index) {
            const auto listener = listeners[index].lock();
            if (listener && listener->onTouchEvent(phase, id, snapshot)) break;
        }
        spareSnapshot = std::move(snapshot);
    }

    // Unlike an event, a reset goes to all listeners that still exist; none can keep it from the
    // others.
    void reset() {
        for (const auto& weakListener : listeners) {
            if (const auto listener = weakListener.lock()) listener->resetTouchEvents();
        }
        points.clear();
        moved = false;
    }
};

// On iOS time stamps are multiplied, so 12.5 becomes 12500; elsewhere they pass unchanged.
TouchEventReceiver::TouchEventReceiver(IAppEngine& engine)
    : _engine(engine),
      _timeStampToMS(engine.getAppInfo().osType == OsType::Ios ? kMillisecondsPerSecond : 1.0) {}

TouchEventReceiver::~TouchEventReceiver() {
    resetAll();
}

// Touches

void TouchEventReceiver::eventOccured(TouchEventPhase phase, int id, float x, float y,
                                      double timeStamp) {
    // A listener may stop the engine, which lets go of its receiver.
    const auto self = weak_from_this().lock();
    // The Moved phase does nothing here, as movement comes in through pointMoved().
    if (phase == TouchEventPhase::Began) {
        _press(id, {x, y}, timeStamp * _timeStampToMS);
    } else if (isLift(phase)) {
        _lift(phase, id, {x, y}, timeStamp * _timeStampToMS);
    }
}

void TouchEventReceiver::_press(int id, const Vector2f& surfacePoint, double milliseconds) {
    // A finger pressed again without a lift stays with its view, even if the new point lies over
    // another.
    auto receiver = _findHolder(id);
    if (!receiver) receiver = _findAt(surfacePoint);
    // Bound even when no view was hit, so that the finger still counts: a second finger that does
    // hit a view is then not the first and sets no focus.
    _bindings[id] = receiver;
    if (!receiver) return;

    const Vector2f position =
        receiver->update(id, TouchEventPhase::Began, surfacePoint, milliseconds);
    receiver->deliver(TouchEventPhase::Began, id);
    // Looked up again after the delivery, since a listener may have reset the touches or removed
    // the view, and lock() could then give null.
    if (_bindings.size() == 1 && _findHolder(id)) {
        receiver->view.lock()->getRenderViewTouchManager()->setFocus(true, position);
    }
}

void TouchEventReceiver::_lift(TouchEventPhase phase, int id, const Vector2f& surfacePoint,
                               double milliseconds) {
    const auto receiver = _findHolder(id);
    if (!receiver) {
        _bindings.erase(id);
        return;
    }

    const Vector2f position = receiver->update(id, phase, surfacePoint, milliseconds);
    // The lifted point is still in the copy that the listeners get, with its final phase, and is
    // erased only afterwards.
    receiver->deliver(phase, id);
    receiver->points.erase(id);
    _bindings.erase(id);
    // This also holds when a listener has reset the touches during the delivery, as that empties
    // the bindings.
    if (_bindings.empty()) _unfocusViews(position);
}

void TouchEventReceiver::_unfocusViews(const Vector2f& point) {
    const auto views = _engine.getRenderViews();
    for (const auto& view : views) {
        const auto touchManager = view->getRenderViewTouchManager();
        if (touchManager && touchManager->isFocused()) touchManager->setFocus(false, point);
    }
}

void TouchEventReceiver::pointMoved(int id, float x, float y, double timeStamp) {
    if (const auto receiver = _findHolder(id)) {
        receiver->update(id, TouchEventPhase::Moved, {x, y}, timeStamp * _timeStampToMS);
        receiver->moved = true;
    }
}

void TouchEventReceiver::moveEventOccured() {
    // A listener may stop the engine, which lets go of its receiver.
    const auto self = weak_from_this().lock();
    // It may also add or remove views, so the walk goes over a copy, kept for the next walk.
    auto receivers = std::exchange(_spareReceivers, {});
    receivers.assign(_receivers.begin(), _receivers.end());
    for (const auto& receiver : receivers) {
        // The flag is cleared before the call, so that a movement stored during the delivery is
        // kept for the next move event.
        if (std::exchange(receiver->moved, false)) {
            receiver->deliver(TouchEventPhase::Moved, kNoTouchId);
        }
    }
    // Drops the pointers but keeps the capacity, so that the spare copy does not keep removed
    // entries alive.
    receivers.clear();
    _spareReceivers = std::move(receivers);
}

Vector2f TouchEventReceiver::getTouchPoint(int id) const {
    const auto receiver = _findHolder(id);
    // at() cannot throw here, because _findHolder() has checked that the id is present.
    return receiver ? receiver->points.at(id).position : kNoPosition;
}

void TouchEventReceiver::resetAll() {
    for (const auto& receiver : _receivers) {
        receiver->reset();
    }
    _bindings.clear();
}

// Views

void TouchEventReceiver::addRenderView(const std::shared_ptr<view::IRenderView>& view) {
    // Listeners may have registered under this name before the view came; their entry is then
    // completed here. While an earlier view of that name is alive, it keeps the entry.
    const auto receiver = _findOrAdd(view->getName());
    if (receiver->view.expired()) receiver->view = view;
}

void TouchEventReceiver::removeReceiverInfo(const std::string& viewName) {
    const auto found = std::ranges::find(_receivers, viewName, &ReceiverInfo::name);
    // The points are cleared before the entry goes, because a delivery under way may still hold it
    // and ends its loop on the empty map. _findHolder() then returns null for the view's fingers,
    // whether or not their bindings have expired yet.
    if (found == _receivers.end()) return;
    (*found)->points.clear();
    _receivers.erase(found);
}

void TouchEventReceiver::addListeningUi(
    const std::string& viewName, const std::shared_ptr<api::ITouchEventListeningUi>& listener) {
    _findOrAdd(viewName)->listeners.emplace_back(listener);
}

std::shared_ptr<TouchEventReceiver::ReceiverInfo> TouchEventReceiver::_findOrAdd(
    const std::string& viewName) {
    const auto found = std::ranges::find(_receivers, viewName, &ReceiverInfo::name);
    if (found != _receivers.end()) return *found;
    return _receivers.emplace_back(std::make_shared<ReceiverInfo>(ReceiverInfo{.name = viewName}));
}

std::shared_ptr<TouchEventReceiver::ReceiverInfo> TouchEventReceiver::_findAt(
    const Vector2f& surfacePoint) const {
    if (!isFinite(surfacePoint)) return nullptr;
    const base::toolkit::PointT<int> pixel{math::saturatingCast<int>(surfacePoint.x),
                                           math::saturatingCast<int>(surfacePoint.y)};
    // Searched from the back, so that the later entry wins where two viewports overlap.
    const auto found = std::find_if(_receivers.rbegin(), _receivers.rend(), [&](const auto& each) {
        const auto view = each->view.lock();
        return view && view->isValid() && view->getViewport().getRectangle().containPoint(pixel);
    });
    return found != _receivers.rend() ? *found : nullptr;
}

std::shared_ptr<TouchEventReceiver::ReceiverInfo> TouchEventReceiver::_findHolder(int id) const {
    const auto found = _bindings.find(id);
    auto receiver = found != _bindings.end() ? found->second.lock() : nullptr;
    // The binding alone is not enough: a reset or a removal empties the points while the binding
    // may still stand.
    const bool holds = receiver && receiver->points.contains(id) && !receiver->view.expired();
    return holds ? receiver : nullptr;
}

}  // namespace zarvo::app::input::touch
