#include "bridge/touch/TouchEventConverter.h"

#include <algorithm>
#include <chrono>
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

TouchEventPhase enginePhase(UITouchPhase phase) {
    switch (phase) {
        case UITouchPhase::began: return TouchEventPhase::Began;
        case UITouchPhase::ended: return TouchEventPhase::Ended;
        case UITouchPhase::cancelled: return TouchEventPhase::Cancelled;
        default: return TouchEventPhase::Moved;
    }
}

template <class Delivery>
void deliverNextFrame(app::IAppEngine& engine, Delivery delivery) {
    engine.invokeInputCommand(base::command::makeCommand([&engine, delivery = std::move(delivery)] {
        if (ITouchEventReceiver* receiver = engine.getTouchEventReceiver()) delivery(*receiver);
    }));
}

}  // namespace

void TouchEventConverter::dispatchConvertEvent(const TouchSet& touches, const TouchSet& allTouches,
                                               UITouchPhase phase) {
    if (_dropMissedTouches(allTouches)) _dispatchMissedEvent();
    if (phase == UITouchPhase::moved) {
        _dispatchMoveEvent(touches);
    } else if (phase != UITouchPhase::stationary) {
        _dispatchOtherEvent(touches, phase);
    }
}

bool TouchEventConverter::_dropMissedTouches(const TouchSet& allTouches) {
    return 0 < std::erase_if(_tracked, [&](const TrackedTouch& tracked) {
               return isOver(tracked.touch->phase) &&
                      std::ranges::find(allTouches, tracked.touch) == allTouches.end();
           });
}

void TouchEventConverter::_dispatchMissedEvent() {
    deliverNextFrame(_engine, [](ITouchEventReceiver& receiver) { receiver.resetAll(); });
}

void TouchEventConverter::_dispatchMoveEvent(const TouchSet& touches) {
    std::vector<TouchedPoint> points;
    for (const auto& touch : touches) {
        if (touch->phase != UITouchPhase::moved) {
            common::log2Info(common::kApiTag, "unreachable code %s %s %d",
                             "TouchEventConverter.cpp", __func__, __LINE__);
            continue;
        }
        const auto tracked = std::ranges::find(_tracked, touch, &TrackedTouch::touch);
        if (tracked == _tracked.end()) continue;
        points.push_back(
            _makeTouchedPoint(tracked->id, touch->locationInView(_view), touch->timestamp));
    }
    _send(std::move(points), UITouchPhase::moved);
}

void TouchEventConverter::_dispatchOtherEvent(const TouchSet& touches, UITouchPhase phase) {
    std::vector<TouchedPoint> points;
    for (const auto& touch : touches) {
        auto tracked = std::ranges::find(_tracked, touch, &TrackedTouch::touch);
        if (tracked == _tracked.end()) tracked = _tracked.insert(tracked, {touch, _nextId++});
        points.push_back(
            _makeTouchedPoint(tracked->id, touch->locationInView(_view), touch->timestamp));
        if (isOver(phase)) _tracked.erase(tracked);
    }
    _send(std::move(points), phase);
}

void TouchEventConverter::dispatchPanRecognizerEvent(platform::CGPoint point, UITouchPhase phase) {
    if (phase == UITouchPhase::began) _scrollPointID = _nextId++;
    if (!_scrollPointID) return;

    const std::chrono::duration<double> now = base::toolkit::SteadyClock::now().time_since_epoch();
    _send({_makeTouchedPoint(*_scrollPointID, point, now.count())}, phase);
    if (isOver(phase)) _scrollPointID.reset();
}

TouchEventConverter::TouchedPoint TouchEventConverter::_makeTouchedPoint(std::uint32_t id,
                                                                         platform::CGPoint point,
                                                                         double time) const {
    const double scale = _engine.getAppInfo().graphicsDeviceInfo.screenScale;
    return {static_cast<std::int32_t>(id), static_cast<float>(point.x * scale),
            static_cast<float>(point.y * scale), time};
}

void TouchEventConverter::_send(std::vector<TouchedPoint> points, UITouchPhase phase) {
    deliverNextFrame(_engine, [points = std::move(points), phase](ITouchEventReceiver& receiver) {
        for (const auto& [id, x, y, time] : points) {
            if (phase == UITouchPhase::moved) {
                receiver.pointMoved(id, x, y, time);
            } else {
                receiver.eventOccured(enginePhase(phase), id, x, y, time);
            }
        }
        if (phase == UITouchPhase::moved) receiver.moveEventOccured();
        if (phase == UITouchPhase::cancelled) receiver.resetAll();
    });
}

}  // namespace zarvo::bridge
