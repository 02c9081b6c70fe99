#include <chrono>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

constexpr std::int64_t kFinger = 1;

/// When the finger lifts after the last step of a drag.
enum class Lift { withTheLastStep, inTheNextFrame, afterAQuietFrame };

/// How a slow drag is played: one step a frame, then the lift.
struct Pace {
    const char* name;
    std::chrono::milliseconds frameTime;
    /// In points, to the right.
    double step;
    Lift lift;
};

constexpr Pace kPaces[] = {
    {"1 pt per 16 ms, lifted with the last step", 16ms, 1, Lift::withTheLastStep},
    {"1 pt per 16 ms, lifted in the next frame", 16ms, 1, Lift::inTheNextFrame},
    {"1 pt per 16 ms, lifted after a quiet frame", 16ms, 1, Lift::afterAQuietFrame},
    {"2 pt per 33 ms, lifted with the last step", 33ms, 2, Lift::withTheLastStep},
    {"2 pt per 33 ms, lifted in the next frame", 33ms, 2, Lift::inTheNextFrame},
    {"2 pt per 33 ms, lifted after a quiet frame", 33ms, 2, Lift::afterAQuietFrame},
};

/// A phone's screen, on which these drags are too slow to fling.
class HostGestures : public HostTest {
protected:
    static constexpr float kPixelsPerInch = 460;

    HostGestures() : HostTest({.size = {200, 160}, .screenScale = 3}) {
        UIDevice::currentDevice().pixelsPerInch = kPixelsPerInch;
        map();
        settle();
    }
    ~HostGestures() override { UIDevice::currentDevice().pixelsPerInch = 0; }

    /// Drags one finger from `from` by `steps` steps of the pace, and answers where it lifted.
    CGPoint slowDrag(CGPoint from, int steps, const Pace& pace) {
        input().touchesBegan({{kFinger, from}});
        frame(pace.frameTime);
        CGPoint at = from;
        for (int step = 1; step <= steps; ++step) {
            at.x += pace.step;
            input().touchesMoved({{kFinger, at}});
            if (step == steps && pace.lift == Lift::withTheLastStep) break;
            frame(pace.frameTime);
        }
        if (pace.lift == Lift::afterAQuietFrame) frame(pace.frameTime);
        input().touchesEnded({{kFinger, at}});
        frame(pace.frameTime);
        settle();
        return at;
    }

    void expectUnder(const MapPoint& place, CGPoint finger, const std::string& what) {
        const CGPoint shown = pointOf(place);
        EXPECT_NEAR(shown.x, finger.x, 0.05) << what;
        EXPECT_NEAR(shown.y, finger.y, 0.05) << what;
    }
};

TEST_F(HostGestures, ASlowDragEndsWithTheGrabbedPlaceUnderTheFinger) {
    constexpr int kSteps = 12;
    CGPoint start{60, 40};
    for (const Pace& pace : kPaces) {
        // Each pace starts where no drag has started before.
        start.y += 5;
        const MapPoint grabbed = map().getPosition(start);
        expectUnder(grabbed, slowDrag(start, kSteps, pace), pace.name);

        const MapPoint grabbedAgain = map().getPosition(start);
        expectUnder(grabbedAgain, slowDrag(start, kSteps, pace),
                    std::string(pace.name) + ", from the pixel where the drag before began");
    }
}

}  // namespace
}  // namespace zarvo::test
