/*
 * Replays a batch of points on the engine's touch receiver when the queued command runs,
 * converting each to the receiver's number types.
 */
#include "bridge/touch/TouchEventOperations.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"

namespace zarvo::bridge {
namespace {

// The receiver takes identifiers with the same bits, and single-precision pixels.

int receiverID(std::uint32_t pointID) {
    // 4294967295 arrives as -1; distinct numbers stay distinct.
    return static_cast<int>(pointID);
}

float receiverPixels(double value) {
    return static_cast<float>(value);
}

}  // namespace

void TouchOtherEventOperation::main() const {
    // Looked up when the command runs, since the receiver can change after queueing.
    auto* receiver = appEngine ? appEngine->getTouchEventReceiver() : nullptr;
    if (!receiver) return;
    for (const TouchedPoint& point : points) {
        receiver->eventOccured(point.type, receiverID(point.pointID), receiverPixels(point.x),
                               receiverPixels(point.y), point.timestamp);
    }
}

void TouchMoveEventOperation::main() const {
    auto* receiver = appEngine ? appEngine->getTouchEventReceiver() : nullptr;
    if (!receiver) return;
    for (const TouchedPoint& point : points) {
        receiver->pointMoved(receiverID(point.pointID), receiverPixels(point.x),
                             receiverPixels(point.y), point.timestamp);
    }
    // Comes once, after the whole batch: two moving fingers give two pointMoved calls and one
    // moveEventOccured.
    receiver->moveEventOccured();
}

}  // namespace zarvo::bridge
