#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>

#include "platform/metal/replay/Recording.h"

namespace zarvo::platform::metal {

/// The work that waits for a device's replay thread. Any thread may use it, also after that thread
/// has ended.
///
/// Each queue's command buffers run in the order they were enqueued. A queue whose first buffer is
/// not committed yet, or waits for an event, is passed over rather than waited for: what it needs
/// may well come from another queue.
class Schedule {
public:
    using Ticket = std::uint64_t;
    using Task = std::function<void()>;

    /// For a new queue.
    Ticket newTicket();

    /// Reserves the next place in a queue, for `commit` to fill or `withdraw` to give up.
    Ticket enqueue(Ticket queue);
    void commit(Ticket place, Recording recording);
    void withdraw(Ticket place);

    /// Runs before any command buffer, even while they are held.
    void post(Task task);

    /// No command buffer starts while there have been more holds than resumes.
    void hold();
    void resume();

    /// Blocks until the replay thread has nothing that it could run.
    void waitUntilIdle();

    /// Lets `serve` return as soon as nothing can run.
    void close();

    /// The replay thread's loop.
    void serve(const std::function<void(const Recording&)>& replay);

private:
    struct Place {
        Ticket ticket = 0;
        Ticket queue = 0;
        std::optional<Recording> recording{};
    };

    template <class Change>
    void _change(Change change);

    std::list<Place>::iterator _findRunnable();
    bool _hasWork();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::list<Place> _places;
    std::deque<Task> _tasks;
    Ticket _lastTicket = 0;
    int _holds = 0;
    bool _busy = false;
    bool _closed = false;
};

}  // namespace zarvo::platform::metal
