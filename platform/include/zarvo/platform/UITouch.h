#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <vector>

#include "zarvo/platform/Geometry.h"

namespace zarvo::platform {

class UIView;

enum class UITouchPhase { began = 0, moved = 1, stationary = 2, ended = 3, cancelled = 4 };

/// One finger. The same object stands for it from landing to lifting, and changes as it moves. The
/// InputRouter makes it and shares it with the touch callbacks. Main thread only.
struct UITouch {
    UITouchPhase phase = UITouchPhase::began;

    /// In points, in the space that the outermost view's frame is given in.
    CGPoint location{};

    /// Of the last change, in seconds on the steady clock.
    double timestamp = 0;

    [[nodiscard]] CGPoint locationInView(const UIView& view) const;
};

using TouchSet = std::vector<std::shared_ptr<const UITouch>>;

/// What comes with every touch callback.
struct UIEvent {
    /// Every finger that is down or lifts in this event, whether or not it changed.
    TouchSet allTouches{};
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
