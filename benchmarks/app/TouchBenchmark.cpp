/*
 * Times single touch moves fed straight into the touch receiver, with one or two fingers held down
 * throughout and no frames run in between.
 */
#include <benchmark/benchmark.h>

#include "tests/support/Fingers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"

namespace zarvo::app {
namespace {

/// One move of a pan or a pinch, from the receiver through every recogniser to the board.
void TouchMove(benchmark::State& state) {
    const test::LogCapture quiet;
    test::GLSurface surface{512, 512};
    test::TestEngine engine{surface};
    const auto gestures =
        test::recognizeGestures(*engine.engine(), engine.addView("map", surface.bounds()));

    auto& receiver = *engine.engine()->getTouchEventReceiver();
    for (int id = 0; id < state.range(0); ++id) {
        // Finger 0 lands at x = 100 and finger 1 at x = 300.
        receiver.eventOccured(input::touch::TouchEventPhase::Began, id, 100.0F + 200.0F * id, 256,
                              0);
    }
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        ++step;
        // Finger 0 alternates between x = 120 and x = 100, so each step is a real change of
        // position; with two fingers down, their distance switches between 180 and 200.
        receiver.pointMoved(0, 100.0F + 20.0F * (step % 2), 256, step * 8.0);
        receiver.moveEventOccured();
    }
}
BENCHMARK(TouchMove)->ArgName("fingers")->Arg(1)->Arg(2);

}  // namespace
}  // namespace zarvo::app
