#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/app/input/touch/TouchPoint.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::bridge {

/// One point of a batch of touches, in pixels of the container.
struct TouchedPoint {
    app::input::touch::TouchEventPhase type = app::input::touch::TouchEventPhase::Began;
    std::uint32_t pointID = 0;
    double x = 0;
    double y = 0;
    /// In seconds on the steady clock.
    double timestamp = 0;
};

/// Hands a batch of landing or lifting points to the engine's touch receiver, each with its own
/// phase. Runs on the frame thread, inside an input command; does nothing while the engine has no
/// receiver.
struct TouchOtherEventOperation {
    std::vector<TouchedPoint> points{};
    app::IAppEngine* appEngine = nullptr;

    void main() const;
};

/// Hands a batch of moved points to the engine's touch receiver, and then tells it that the move is
/// complete, also for an empty batch. Otherwise as TouchOtherEventOperation.
struct TouchMoveEventOperation {
    std::vector<TouchedPoint> points{};
    app::IAppEngine* appEngine = nullptr;

    void main() const;
};

}  // namespace zarvo::bridge
