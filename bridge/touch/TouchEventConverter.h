#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zarvo/platform/UITouch.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::bridge {

/// Turns a map container's touch callbacks into input commands for its engine: one command for each
/// callback, in pixels, with a number for each finger. The container owns one while it draws.
class TouchEventConverter {
public:
    TouchEventConverter(const platform::UIView& view, app::IAppEngine& engine)
        : _view(view), _engine(engine) {}

    /// `phase` tells which callback this is.
    void dispatchConvertEvent(const platform::TouchSet& touches,
                              const platform::TouchSet& allTouches, platform::UITouchPhase phase);

    /// One step of a pointer scroll, as a finger at a point of the view.
    void dispatchPanRecognizerEvent(platform::CGPoint point, platform::UITouchPhase phase);

private:
    struct TouchedPoint {
        std::int32_t pointID = 0;
        float x = 0;
        float y = 0;
        double timestamp = 0;
    };

    struct TrackedTouch {
        std::shared_ptr<const platform::UITouch> touch;
        std::uint32_t id = 0;
    };

    /// Forgets the fingers that lifted while the converter was not being told.
    bool _dropMissedTouches(const platform::TouchSet& allTouches);
    void _dispatchMissedEvent();
    void _dispatchMoveEvent(const platform::TouchSet& touches);
    void _dispatchOtherEvent(const platform::TouchSet& touches, platform::UITouchPhase phase);

    TouchedPoint _makeTouchedPoint(std::uint32_t id, platform::CGPoint point, double time) const;
    void _send(std::vector<TouchedPoint> points, platform::UITouchPhase phase);

    const platform::UIView& _view;
    app::IAppEngine& _engine;
    std::uint32_t _nextId = 0;
    std::vector<TrackedTouch> _tracked;
    std::optional<std::uint32_t> _scrollPointID;
};

}  // namespace zarvo::bridge
