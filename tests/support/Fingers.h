#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "zarvo/app/input/touch/TouchPoint.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::app::api {
class GesturesManager;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::test {

class TestEngine;

/// Plays synthetic fingers through an engine's frame loop, as input commands stamped with the
/// library's clock. Positions are pixels of the surface.
///
///     Fingers fingers(*this);  // in an EngineTest
///     fingers.drag({100, 100}, {200, 100});
class Fingers {
public:
    using Positions = std::map<int, Vector2f>;

    /// How a gesture is played: in even steps, one a frame, and what the fingers do at its end.
    struct Pace {
        int steps = 10;
        /// Without it the fingers stay down. They have the ids 0 and 1.
        bool lift = true;
        /// A rest before the lift; without one the gesture may fling.
        std::chrono::milliseconds rest{0};
    };
    static constexpr Pace kFlick{10, true, std::chrono::milliseconds{0}};
    static constexpr Pace kHold{10, false, std::chrono::milliseconds{0}};

    explicit Fingers(TestEngine& engine);
    /// `frame` runs one frame and moves the clock by that much.
    Fingers(app::IAppEngine& engine, std::function<void(std::chrono::milliseconds)> frame);

    /// The pixels that so many millimetres are on the engine's display.
    [[nodiscard]] float millimetres(float length) const;

    // Single events. They are queued, and the next frame reads them.
    void down(int id, const Vector2f& position);
    void move(int id, const Vector2f& position);
    void move(const Positions& positions);
    void up(int id);
    /// Lifts the finger at `position`, with no move to it first.
    void up(int id, const Vector2f& position);
    void cancel(int id);
    void upAll();

    // Whole gestures. Each runs frames, the last of which reads its last event.
    /// A single tap is reported only once its window has passed.
    void tap(const Vector2f& position);
    void doubleTap(const Vector2f& position);
    void twoFingerTap(const Vector2f& first, const Vector2f& second);
    void longTap(const Vector2f& position);
    void drag(const Vector2f& from, const Vector2f& to, const Pace& pace = kFlick);
    /// The one-finger zoom: a tap, then a drag from the same spot.
    void tapAndDrag(const Vector2f& from, const Vector2f& to, const Pace& pace = kFlick);
    /// Two fingers side by side go from one distance to another.
    void pinch(const Vector2f& center, float from, float to, const Pace& pace = kFlick);
    /// Two fingers, side by side at first, turn clockwise about their centre.
    void rotate(const Vector2f& center, float distance, float radians, const Pace& pace = kFlick);
    /// Two fingers side by side move up by `rise`.
    void tilt(const Vector2f& center, float distance, float rise, const Pace& pace = kFlick);

private:
    /// `path` gives the fingers' positions from progress 0 to 1.
    void _play(const Pace& pace, const std::function<Positions(float)>& path);
    void _send(app::input::touch::TouchEventPhase phase, int id);
    void _runFor(std::chrono::milliseconds time);

    app::IAppEngine& _engine;
    std::function<void(std::chrono::milliseconds)> _frame;
    Positions _positions;
};

/// Gives a view that has no view manager an enabled gestures manager, for as long as it is kept.
[[nodiscard]] std::shared_ptr<app::api::GesturesManager> recognizeGestures(app::IAppEngine& engine,
                                                                           view::IRenderView& view);

}  // namespace zarvo::test
