/*
 * Turns touch callbacks and pointer scrolls into batches of pixel points and queues each batch as
 * one input command for the engine. A finger gets its number in _tracked when it lands, keeps it
 * through its moves and leaves the list when it ends or is cancelled. Scrolls bypass that list,
 * but draw their numbers from the same _nextId, so a scroll and a finger do not share one. Touches
 * and view are read while the command is being built; the command carries plain numbers and a
 * pointer to the engine, which therefore has to outlive it.
 */
#include "bridge/touch/TouchEventConverter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/toolkit/SteadyClock.h"
#include "zarvo/common/Log.h"

namespace zarvo::bridge {
namespace {

using app::input::touch::ITouchEventReceiver;
using app::input::touch::TouchEventPhase;
using platform::TouchSet;
using platform::UITouchPhase;

bool isOver(UITouchPhase phase) {
    return phase == UITouchPhase::ended || phase == UITouchPhase::cancelled;
}

// The default takes in moved and stationary, which dispatchConvertEvent keeps away from
// _queueOtherEvent, the one caller.
TouchEventPhase enginePhase(UITouchPhase phase) {
    switch (phase) {
        case UITouchPhase::began: return TouchEventPhase::Began;
        case UITouchPhase::ended: return TouchEventPhase::Ended;
        case UITouchPhase::cancelled: return TouchEventPhase::Cancelled;
        default: return TouchEventPhase::Moved;
    }
}

template <class Task>
void queueInput(app::IAppEngine& engine, Task task) {
    // The task runs later, so it has to own its points rather than refer to locals of the
    // callback.
    engine.invokeInputCommand(base::command::makeCommand(std::move(task)));
}

/// A point of a pointer scroll, which has no time of its own: it is stamped in whole seconds.
TouchedPoint _makeTouchedPoint(platform::CGPoint point, double scale) {
    const std::chrono::duration<double> now = base::toolkit::SteadyClock::now().time_since_epoch();
    // A clock at 4521.87 s gives 4521. The phase and the number are left for the caller to fill
    // in.
    return {.x = point.x * scale, .y = point.y * scale, .timestamp = std::floor(now.count())};
}

}  // namespace

void TouchEventConverter::dispatchConvertEvent(const TouchSet& touches, const TouchSet& allTouches,
                                               UITouchPhase phase) {
    // Queued ahead of this callback's own points, so that the reset clears what the missed fingers
    // left behind and not the finger that is landing now.
    if (_dropMissedTouches(allTouches)) _dispatchMissedEvent();
    if (phase == UITouchPhase::moved) {
        _dispatchMoveEvent(touches);
    } else if (phase != UITouchPhase::stationary) {
        _dispatchOtherEvent(touches, phase);
    }
}

bool TouchEventConverter::_dropMissedTouches(const TouchSet& allTouches) {
    // The list shares ownership of the touch, so its phase can still be read after the finger has
    // gone. A finger that lifts in this very event is still among allTouches and stays, so that
    // _queueOtherEvent can end it under its own number.
    return 0 < std::erase_if(_tracked, [&](const TrackedTouch& tracked) {
               return isOver(tracked.touch->phase) &&
                      std::ranges::find(allTouches, tracked.touch) == allTouches.end();
           });
}

void TouchEventConverter::_dispatchMissedEvent() {
    // Captures the engine and not the converter, which may be gone when the command runs. The
    // receiver is looked up at that time too, and may be null.
    queueInput(_engine, [&engine = _engine] {
        if (ITouchEventReceiver* receiver = engine.getTouchEventReceiver()) receiver->resetAll();
    });
}

double TouchEventConverter::_displayScale() const {
    return _engine.getAppInfo().graphicsDeviceInfo.screenScale;
}

TouchedPoint TouchEventConverter::_touchedPoint(const platform::UITouch& touch,
                                                std::uint32_t pointID, double scale) const {
    const platform::CGPoint location = touch.locationInView(_view);
    // At a scale of 2, a location of (10.5, 20) becomes the pixel (21, 40). The time is the
    // touch's own, not that of the call.
    return {.pointID = pointID,
            .x = location.x * scale,
            .y = location.y * scale,
            .timestamp = touch.timestamp};
}

void TouchEventConverter::_dispatchMoveEvent(const TouchSet& touches) {
    const double scale = _displayScale();
    TouchMoveEventOperation operation{.appEngine = &_engine};
    for (const auto& touch : touches) {
        if (touch->phase != UITouchPhase::moved) {
            common::log2Info(common::kApiTag, "unreachable code %s %s %d",
                             "TouchEventConverter.cpp", __func__, __LINE__);
            continue;
        }
        const auto tracked = std::ranges::find(_tracked, touch, &TrackedTouch::touch);
        // A finger without a number never had its landing sent from here, so its moves are left
        // out instead of reaching the receiver under an unknown number.
        if (tracked == _tracked.end()) continue;
        operation.points.push_back(_touchedPoint(*touch, tracked->id, scale));
        operation.points.back().type = TouchEventPhase::Moved;
    }
    _queue(std::move(operation));
}

void TouchEventConverter::_dispatchOtherEvent(const TouchSet& touches, UITouchPhase phase) {
    // A touch that cannot be handed on is lost, but it must not take the host down with it.
    try {
        _queueOtherEvent(touches, phase);
    } catch (const std::exception&) {
        common::log2Error(common::kApiTag, ">>> INVALID TOUCH EVENT");
    }
}

void TouchEventConverter::_queueOtherEvent(const TouchSet& touches, UITouchPhase phase) {
    const double scale = _displayScale();
    TouchOtherEventOperation operation{.appEngine = &_engine};
    for (const auto& touch : touches) {
        auto tracked = std::ranges::find(_tracked, touch, &TrackedTouch::touch);
        // With _nextId at 7, a new finger becomes 7 and the next one 8. The iterator has to be
        // taken from insert, because growing the vector invalidates the old one. A finger first
        // heard of when it lifts gets a number here as well.
        if (tracked == _tracked.end()) tracked = _tracked.insert(tracked, {touch, _nextId++});
        operation.points.push_back(_touchedPoint(*touch, tracked->id, scale));
        operation.points.back().type = enginePhase(phase);
        // Has to come after the point is built: erasing invalidates the iterator that the point's
        // number is read through.
        if (isOver(phase)) _tracked.erase(tracked);
    }
    _queue(std::move(operation), phase == UITouchPhase::cancelled);
}

void TouchEventConverter::dispatchPanRecognizerEvent(platform::CGPoint point,
                                                     std::uint32_t& pointID, UITouchPhase phase) {
    switch (phase) {
        case UITouchPhase::began:
            // Written through the reference, so the caller's variable has to last until the scroll
            // ends: the later steps read the number back from it.
            pointID = _nextId++;
            _dispatchPanRecognizerBegin(point, pointID);
            break;
        case UITouchPhase::moved: _dispatchPanRecognizerMove(point, pointID); break;
        case UITouchPhase::ended: _dispatchPanRecognizerEnd(point, pointID); break;
        default: break;
    }
}

void TouchEventConverter::_dispatchPanRecognizerBegin(platform::CGPoint point,
                                                      std::uint32_t pointID) {
    TouchedPoint begin = _makeTouchedPoint(point, _displayScale());
    begin.type = TouchEventPhase::Began;
    begin.pointID = pointID;
    // Travels the same way as a landing finger, without a reset after it, so fingers that are down
    // at the same time are left alone.
    _queue(TouchOtherEventOperation{.points = {begin}, .appEngine = &_engine}, false);
}

void TouchEventConverter::_dispatchPanRecognizerMove(platform::CGPoint point,
                                                     std::uint32_t pointID) {
    TouchedPoint move = _makeTouchedPoint(point, _displayScale());
    move.type = TouchEventPhase::Moved;
    move.pointID = pointID;
    _queue(TouchMoveEventOperation{.points = {move}, .appEngine = &_engine});
}

void TouchEventConverter::_dispatchPanRecognizerEnd(platform::CGPoint point,
                                                    std::uint32_t pointID) {
    TouchedPoint end = _makeTouchedPoint(point, _displayScale());
    end.type = TouchEventPhase::Ended;
    end.pointID = pointID;
    _queue(TouchOtherEventOperation{.points = {end}, .appEngine = &_engine}, false);
}

void TouchEventConverter::_queue(TouchOtherEventOperation operation, bool resetsAfter) {
    queueInput(_engine, [operation = std::move(operation), resetsAfter] {
        // The points go first and the reset second, so the receiver hears of the cancelled fingers
        // before it is cleared. The engine pointer is used unchecked here, which holds because the
        // operations queued in this class set it.
        operation.main();
        if (!resetsAfter) return;
        if (ITouchEventReceiver* receiver = operation.appEngine->getTouchEventReceiver()) {
            receiver->resetAll();
        }
    });
}

void TouchEventConverter::_queue(TouchMoveEventOperation operation) {
    queueInput(_engine, [operation = std::move(operation)] { operation.main(); });
}

}  // namespace zarvo::bridge
