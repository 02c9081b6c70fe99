#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bridge/touch/TouchEventOperations.h"
#include "zarvo/platform/UITouch.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::bridge {

/// Turns a map container's touch callbacks into input commands for its engine: one command for each
/// callback, in pixels, with a number for each finger that is never used again. The container owns
/// one while it draws. Main thread only.
class TouchEventConverter {
public:
    TouchEventConverter(const platform::UIView& view, app::IAppEngine& engine)
        : _view(view), _engine(engine) {}

    /// `phase` tells which callback this is; `allTouches` are those of its event.
    void dispatchConvertEvent(const platform::TouchSet& touches,
                              const platform::TouchSet& allTouches, platform::UITouchPhase phase);

    /// One step of a pointer scroll, as a finger at a point of the view: began, moved or ended.
    /// The scroll's number is kept by the caller: written when it begins, read after that.
    void dispatchPanRecognizerEvent(platform::CGPoint point, std::uint32_t& pointID,
                                    platform::UITouchPhase phase);

    // The converter has no paused state; these are here for the container's life cycle.
    void pause() {}
    void resume() {}

private:
    struct TrackedTouch {
        std::shared_ptr<const platform::UITouch> touch;
        std::uint32_t id = 0;
    };

    /// Forgets the fingers that lifted while the converter was not being told.
    bool _dropMissedTouches(const platform::TouchSet& allTouches);
    void _dispatchMissedEvent();
    void _dispatchMoveEvent(const platform::TouchSet& touches);
    void _dispatchOtherEvent(const platform::TouchSet& touches, platform::UITouchPhase phase);
    void _queueOtherEvent(const platform::TouchSet& touches, platform::UITouchPhase phase);

    void _dispatchPanRecognizerBegin(platform::CGPoint point, std::uint32_t pointID);
    void _dispatchPanRecognizerMove(platform::CGPoint point, std::uint32_t pointID);
    void _dispatchPanRecognizerEnd(platform::CGPoint point, std::uint32_t pointID);

    [[nodiscard]] double _displayScale() const;
    [[nodiscard]] TouchedPoint _touchedPoint(const platform::UITouch& touch, std::uint32_t pointID,
                                             double scale) const;
    void _queue(TouchOtherEventOperation operation, bool resetsAfter);
    void _queue(TouchMoveEventOperation operation);

    const platform::UIView& _view;
    app::IAppEngine& _engine;
    std::uint32_t _nextId = 0;
    std::vector<TrackedTouch> _tracked;
};

}  // namespace zarvo::bridge
