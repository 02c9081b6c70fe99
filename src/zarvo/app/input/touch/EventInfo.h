#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "zarvo/app/input/touch/TouchPoint.h"
#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::app::input::touch {

/// When a gesture started and took its last steps. Steps in quick succession count as one, so that
/// `latest - previous` is long enough to take a speed from.
template <class Time>
struct StepTimes {
    Time start{};
    Time previous{};
    Time latest{};
};

/// The running values of a view's gestures. Positions are the view's own pixels.
struct EventInfo {
    using SteadyTimes = StepTimes<base::toolkit::SteadyClock::time_point>;

    struct Pan {
        /// Counts the pans begun, so that one that starts where the last did is told from it.
        std::uint32_t sequence = 0;
        Vector2f start = kNoPosition;
        Vector2f delta = kNoPosition;  ///< From the start.
        StepTimes<double> times{};     ///< The touches' own time stamps, in milliseconds.
    };
    struct Drag {
        /// Counts the drags begun, as for the pan.
        std::uint32_t sequence = 0;
        Vector2f start = kNoPosition;
        Vector2f delta = kNoPosition;  ///< From the start.
        SteadyTimes times{};
    };
    struct Rotation {
        /// Counts the rotations begun, as for the pan.
        std::uint32_t sequence = 0;
        float angle = 0.0F;  ///< Radians since the start, clockwise on the screen.
        float fingerDistance = 0.0F;
        Vector2f center = kNoPosition;
        Vector2f startCenter = kNoPosition;
        SteadyTimes times{};
    };
    struct Zoom {
        /// Counts the zooms begun, as for the pan.
        std::uint32_t sequence = 0;
        /// The distance between the fingers; in a one-finger zoom, a measure of the way dragged up.
        float value = 0.0F;
        float startValue = 0.0F;
        Vector2f center = kNoPosition;
        Vector2f startCenter = kNoPosition;
        SteadyTimes times{};
    };
    struct Tilt {
        /// Counts the tilts begun, as for the pan.
        std::uint32_t sequence = 0;
        float value = 0.0F;  ///< Starts at 0 and grows as the fingers move up.
        Vector2f center{};
        SteadyTimes times{};
    };

    Pan pan{};
    Drag drag{};
    Rotation rotation{};
    Zoom zoom{};
    Tilt tilt{};

    /// Where each finger of this frame's tap was; kNoPosition otherwise.
    std::array<Vector2f, 2> tapPositions{kNoPosition, kNoPosition};
    /// Counts the taps reported.
    std::uint32_t tapSequence = 0;

    /// The mean of the fingers that were down after the last press or lift.
    Vector2f touchCenter = kNoPosition;
    int touchPointCount = 0;
    /// Counts the touch events.
    std::uint32_t writeCount = 0;

    // The milliseconds that the last step took.
    [[nodiscard]] double getPanDeltaTime() const { return pan.times.latest - pan.times.previous; }
    [[nodiscard]] double getDragDeltaTime() const { return _LastStep(drag.times); }
    [[nodiscard]] double getRotateDeltaTime() const { return _LastStep(rotation.times); }
    [[nodiscard]] double getZoomDeltaTime() const { return _LastStep(zoom.times); }
    [[nodiscard]] double getTiltDeltaTime() const { return _LastStep(tilt.times); }

    // The milliseconds from the start to the last step.
    [[nodiscard]] double getPanDeltaSumTime() const { return pan.times.latest - pan.times.start; }
    [[nodiscard]] double getDragDeltaSumTime() const { return _Total(drag.times); }
    [[nodiscard]] double getRotateDeltaSumTime() const { return _Total(rotation.times); }
    [[nodiscard]] double getZoomDeltaSumTime() const { return _Total(zoom.times); }
    [[nodiscard]] double getTiltDeltaSumTime() const { return _Total(tilt.times); }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    static double _LastStep(const SteadyTimes& times) {
        return Milliseconds(times.latest - times.previous).count();
    }
    static double _Total(const SteadyTimes& times) {
        return Milliseconds(times.latest - times.start).count();
    }
};

}  // namespace zarvo::app::input::touch
