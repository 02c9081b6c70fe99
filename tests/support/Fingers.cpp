/*
 * Turns gestures into queued input commands and runs the frames that read them. Single events go
 * through post, which hands the engine a command that calls the touch receiver when a frame runs
 * it. The whole gestures describe the fingers' places as a function of progress, and _play turns
 * that into a down, moves, a rest and a lift with frames between them. _positions holds the
 * fingers that are down, so that a lift or a cancel can be sent where the finger last was.
 */
#include "tests/support/Fingers.h"

#include <cmath>
#include <utility>

#include "tests/support/TestEngine.h"
#include "zarvo/app/api/GesturesManager.h"
#include "zarvo/app/factory/ApiManagerFactory.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::test {
namespace {

using namespace std::chrono_literals;
using app::input::touch::ITouchEventReceiver;
using app::input::touch::TouchEventPhase;

constexpr auto kFrameTime = TestEngine::kFrameTime;
constexpr Fingers::Pace kTouchOnly{.steps = 0};

/// Queues a call of the receiver, which is given the time of the frame that makes it.
template <class Call>
void post(app::IAppEngine& engine, Call call) {
    // The receiver is looked up and the clock read when the command runs, not when it is queued.
    // The command keeps a reference to the engine, and its own copy of the call.
    engine.invokeInputCommand(base::command::makeCommand([&engine, call] {
        ITouchEventReceiver* receiver = engine.getTouchEventReceiver();
        const std::chrono::duration<double, std::milli> now =
            base::toolkit::SteadyClock::now().time_since_epoch();
        // The clock gives milliseconds, and the division brings them to the receiver's unit: with
        // a factor of 1000, 2500 ms becomes 2.5.
        call(*receiver, now.count() / receiver->getTimeStampToMS());
    }));
}

// Finger 0 lies opposite finger 1, half the distance from the centre. Around (100, 100) at
// distance 40 and angle 0 they are at (80, 100) and (120, 100).
Fingers::Positions pairAround(const Vector2f& center, float distance, float radians = 0.0F) {
    const Vector2f half = Vector2f(std::cos(radians), std::sin(radians)) * (distance / 2);
    return {{0, center - half}, {1, center + half}};
}

}  // namespace

Fingers::Fingers(TestEngine& engine)
    : Fingers(*engine.engine(), [&engine](auto time) { engine.frame(time); }) {}

Fingers::Fingers(app::IAppEngine& engine, std::function<void(std::chrono::milliseconds)> frame)
    : _engine(engine), _frame(std::move(frame)) {}

// At 254 dpi, 2 mm are 2 * 254 / 25.4 = 20 pixels.
float Fingers::millimetres(float length) const {
    constexpr float kMillimetresPerInch = 25.4F;
    return length * _engine.getAppInfo().graphicsDeviceInfo.dpi / kMillimetresPerInch;
}

void Fingers::down(int id, const Vector2f& position) {
    _positions[id] = position;
    _send(TouchEventPhase::Began, id);
}

void Fingers::move(int id, const Vector2f& position) {
    move({{id, position}});
}

// All the points are reported before the one moveEventOccured, so fingers that move together make
// one event instead of several.
void Fingers::move(const Positions& positions) {
    for (const auto& [id, position] : positions) {
        _positions[id] = position;
    }
    post(_engine, [positions](ITouchEventReceiver& receiver, double time) {
        for (const auto& [id, position] : positions) {
            receiver.pointMoved(id, position.x, position.y, time);
        }
        receiver.moveEventOccured();
    });
}

// The position may go at once, because _send has copied it into the command.
void Fingers::up(int id) {
    _send(TouchEventPhase::Ended, id);
    _positions.erase(id);
}

void Fingers::up(int id, const Vector2f& position) {
    _positions[id] = position;
    up(id);
}

void Fingers::cancel(int id) {
    _send(TouchEventPhase::Cancelled, id);
    _positions.erase(id);
}

void Fingers::upAll() {
    // Each up erases its finger, which is what ends the loop.
    while (!_positions.empty())
        up(_positions.begin()->first);
}

void Fingers::_send(TouchEventPhase phase, int id) {
    post(_engine, [phase, id, at = _positions[id]](ITouchEventReceiver& receiver, double time) {
        receiver.eventOccured(phase, id, at.x, at.y, time);
    });
}

void Fingers::tap(const Vector2f& position) {
    drag(position, position, kTouchOnly);
}

void Fingers::doubleTap(const Vector2f& position) {
    tap(position);
    tap(position);
}

void Fingers::twoFingerTap(const Vector2f& first, const Vector2f& second) {
    _play(kTouchOnly, [&](float) { return Positions{{0, first}, {1, second}}; });
}

void Fingers::longTap(const Vector2f& position) {
    drag(position, position, {.steps = 0, .rest = 520ms});
}

void Fingers::drag(const Vector2f& from, const Vector2f& to, const Pace& pace) {
    _play(pace, [&](float progress) { return Positions{{0, from + (to - from) * progress}}; });
}

void Fingers::tapAndDrag(const Vector2f& from, const Vector2f& to, const Pace& pace) {
    tap(from);
    drag(from, to, pace);
}

void Fingers::pinch(const Vector2f& center, float from, float to, const Pace& pace) {
    _play(pace, [&](float progress) { return pairAround(center, std::lerp(from, to, progress)); });
}

void Fingers::rotate(const Vector2f& center, float distance, float radians, const Pace& pace) {
    _play(pace, [&](float progress) { return pairAround(center, distance, radians * progress); });
}

void Fingers::tilt(const Vector2f& center, float distance, float rise, const Pace& pace) {
    _play(pace, [&](float progress) {
        return pairAround(center - Vector2f(0.0F, rise * progress), distance);
    });
}

// Steps count from 1 because the down already stands for progress 0; ten steps give 0.1, 0.2 and
// so on to 1. With no steps the loop is skipped, and nothing is divided by zero.
void Fingers::_play(const Pace& pace, const std::function<Positions(float)>& path) {
    for (const auto& [id, position] : path(0.0F)) {
        down(id, position);
    }
    _frame(kFrameTime);
    for (int step = 1; step <= pace.steps; ++step) {
        move(path(static_cast<float>(step) / static_cast<float>(pace.steps)));
        _frame(kFrameTime);
    }
    _runFor(pace.rest);
    // The fingers stay in _positions, so a later move or upAll can carry on from here.
    if (!pace.lift) return;
    upAll();
    _frame(kFrameTime);
}

// Rounds up to whole frames: with frames of 16 ms, a rest of 520 ms takes 33 of them.
void Fingers::_runFor(std::chrono::milliseconds time) {
    for (auto passed = 0ms; passed < time; passed += kFrameTime) {
        _frame(kFrameTime);
    }
}

std::shared_ptr<app::api::GesturesManager> recognizeGestures(app::IAppEngine& engine,
                                                             view::IRenderView& view) {
    auto gestures = std::dynamic_pointer_cast<app::api::GesturesManager>(
        app::factory::CreateGesturesManager(&engine, &view));
    gestures->initialize();
    gestures->enable();
    engine.getTouchEventReceiver()->addListeningUi(view.getName(), gestures);
    return gestures;
}

}  // namespace zarvo::test
