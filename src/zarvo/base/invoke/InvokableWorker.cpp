/*
 * Runs queued commands on the caller's thread, High first, within a time budget or until nothing
 * is left.
 */
#include "zarvo/base/invoke/InvokableWorker.h"

namespace zarvo::base::invoke {

void InvokableWorker::excute() {
    _stopwatch.start();
    for (auto& queue : _queues) {
        // Checked only between commands: one started at 5 of 6 milliseconds still runs to its end.
        while (!queue.empty() && _stopwatch.getElapsedTime() < _excutionTime) {
            if (const auto command = queue.pop()) command->excute();
        }
    }
}

void InvokableWorker::start() {
    release();
}

void InvokableWorker::stop() {
    release();
}

void InvokableWorker::release() {
    if (!_drainOnRelease) {
        clear();
        return;
    }
    for (auto& queue : _queues) {
        while (const auto command = queue.pop()) {
            command->excute();
        }
    }
}

}  // namespace zarvo::base::invoke
