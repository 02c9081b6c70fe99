/*
 * Orders the work of the thread that calls serve. A recording gets its place in line from enqueue
 * and its content from commit, and it runs once its waits are signaled and no earlier place of its
 * queue remains; posted tasks go ahead of recordings. One mutex guards the lists and counters, and
 * _change wakes the waiting threads after a change, while tasks and replays run with the mutex
 * released.
 */
#include "platform/metal/replay/Schedule.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zarvo::platform::metal {
namespace {

bool isSignaled(const EventValue& wait) {
    return wait.event->signaledValue >= wait.value;
}

}  // namespace

template <class Change>
void Schedule::_change(Change change) {
    {
        const std::lock_guard guard(_mutex);
        change();
    }
    _changed.notify_all();
}

Schedule::Ticket Schedule::newTicket() {
    const std::lock_guard guard(_mutex);
    return ++_lastTicket;
}

Schedule::Ticket Schedule::enqueue(Ticket queue) {
    const std::lock_guard guard(_mutex);
    // An empty place cannot run, so no thread needs waking; it only holds back later places of its
    // queue.
    return _places.emplace_back(Place{++_lastTicket, queue}).ticket;
}

void Schedule::commit(Ticket place, Recording recording) {
    _change([&] {
        // The place must still be in line, neither withdrawn nor run.
        std::ranges::find(_places, place, &Place::ticket)->recording = std::move(recording);
    });
}

void Schedule::withdraw(Ticket place) {
    _change([&] { _places.erase(std::ranges::find(_places, place, &Place::ticket)); });
}

void Schedule::post(Task task) {
    _change([&] { _tasks.push_back(std::move(task)); });
}

void Schedule::hold() {
    _change([&] { ++_holds; });
}

void Schedule::resume() {
    _change([&] { --_holds; });
}

void Schedule::close() {
    _change([&] { _closed = true; });
}

void Schedule::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    // Places that are held, uncommitted or waiting for an event are not work, so they do not delay
    // the return.
    _changed.wait(lock, [&] { return _closed || (!_busy && !_hasWork()); });
}

std::list<Schedule::Place>::iterator Schedule::_findRunnable() {
    // Closing overrides the holds, so that serve can finish what is runnable before it returns.
    if (_holds > 0 && !_closed) return _places.end();
    std::vector<Ticket> blockedQueues;
    return std::ranges::find_if(_places, [&](const Place& place) {
        if (std::ranges::find(blockedQueues, place.queue) != blockedQueues.end()) return false;
        if (place.recording && std::ranges::all_of(place.recording->waits, isSignaled)) return true;
        // If queue A has an empty place followed by a committed one, both stay, while a ready
        // place of queue B behind them may run.
        blockedQueues.push_back(place.queue);
        return false;
    });
}

bool Schedule::_hasWork() {
    return !_tasks.empty() || _findRunnable() != _places.end();
}

void Schedule::serve(const std::function<void(const Recording&)>& replay) {
    std::unique_lock lock(_mutex);
    for (;;) {
        _busy = false;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _closed || _hasWork(); });
        if (!_hasWork()) return;
        _busy = true;

        if (!_tasks.empty()) {
            const Task task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
        } else {
            const auto place = _findRunnable();
            // Moved out, the recording keeps its resources alive through the replay and the
            // handlers, and lets them go before the mutex is taken again.
            const Recording recording = std::move(*place->recording);
            _places.erase(place);
            lock.unlock();
            replay(recording);
            for (const auto& [event, value] : recording.signals) {
                // The value never falls: signaling 3 after 5 leaves 5.
                event->signaledValue = std::max(event->signaledValue, value);
            }
            for (const auto& handler : recording.completedHandlers) {
                handler();
            }
        }
        lock.lock();
    }
}

}  // namespace zarvo::platform::metal
