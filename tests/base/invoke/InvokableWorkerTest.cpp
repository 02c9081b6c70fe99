/*
 * Checks two command queues: one runs its commands when the caller asks, the other serves them on
 * a thread of its own. Where a time budget matters, a stepped clock lets the test decide how much
 * is spent, not the machine. The threaded tests let commands write to plain strings and vectors
 * without a lock, and read them once stop() has returned or an atomic counter has shown that the
 * commands ran.
 */
#include <algorithm>
#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/invoke/AsyncInvokableWorker.h"
#include "zarvo/base/invoke/InvokableWorker.h"

namespace zarvo::base::invoke {
namespace {

using namespace std::chrono_literals;
using command::makeCommand;

// Settles what becomes of the queued commands when a worker is emptied: true runs them, false
// discards them unrun.
constexpr bool kDrain = true;
constexpr bool kDrop = false;

// The trace is held by reference, so it has to live as long as the command may run. The
// asynchronous tests declare it before the worker, which is then destroyed first.
auto note(std::string& trace, char name) {
    return makeCommand([&trace, name] { trace += name; });
}

// The percent sign shows whether the text is logged as it stands; taken as a format string, it
// would come out changed.
auto failing() {
    return makeCommand([] { throw std::runtime_error("100%s broken"); });
}

TEST(InvokableWorker, RunsByPriorityThenArrival) {
    const test::SteppedClock clock;
    InvokableWorker worker(kDrain);
    std::string trace;
    worker.invoke(note(trace, 'd'), Priority::Low);
    // Queued while a pass is running, 'e' has to wait for the next pass although it is High.
    // Joining the current one would give "aebcd".
    worker.invoke(makeCommand([&] { worker.invoke(note(trace, 'e'), Priority::High); }));
    worker.invoke(note(trace, 'b'));
    worker.invoke(note(trace, 'c'));
    worker.invoke(note(trace, 'a'), Priority::High);

    worker.excute();
    EXPECT_EQ(trace, "abcd");
    worker.excute();
    EXPECT_EQ(trace, "abcde");
}

TEST(InvokableWorker, StartsNoCommandOnceTheBudgetIsSpent) {
    test::SteppedClock clock;
    InvokableWorker worker(kDrain);
    int runs = 0;
    for (int i = 0; i < 10; ++i) {
        // Each run costs 3 ms and the budget is looked at before each start: at 0 and 3 ms a
        // command starts, at 6 ms none does, so two run.
        worker.invoke(makeCommand([&] {
            ++runs;
            clock.advance(3ms);
        }));
    }

    worker.excute();  // The default is 6 ms.
    EXPECT_EQ(runs, 2);
    worker.setExcutionTime(1);
    worker.excute();
    EXPECT_EQ(runs, 3);
    worker.setExcutionTime(0);
    worker.excute();
    EXPECT_EQ(runs, 3);
    // Emptying pays no heed to the budget, which is still 0: the seven commands left over run
    // here.
    worker.release();
    EXPECT_EQ(runs, 10);
}

TEST(InvokableWorker, StartStopAndReleaseRunOrDropEverythingQueued) {
    for (const auto empty :
         {&InvokableWorker::start, &InvokableWorker::stop, &InvokableWorker::release}) {
        InvokableWorker dropping(kDrop);
        const auto command = failing();
        dropping.invoke(command);
        (dropping.*empty)();
        dropping.excute();
        EXPECT_EQ(command->getStatus(), command::CommandStatus::Ready);

        const test::SteppedClock clock;
        InvokableWorker draining(kDrain);
        draining.setExcutionTime(0);
        std::string trace;
        draining.invoke(note(trace, 'b'), Priority::Low);
        draining.invoke(note(trace, 'a'));
        (draining.*empty)();
        EXPECT_EQ(trace, "ab");
    }
}

TEST(InvokableWorker, KeepsTheRestQueuedWhenACommandThrows) {
    const test::SteppedClock clock;
    InvokableWorker worker(kDrain);
    std::string trace;
    worker.invoke(failing());
    worker.invoke(note(trace, 'a'));

    // The failed command is gone from the queue and the pass ends with it, so 'a' is left for the
    // next call.
    EXPECT_THROW(worker.excute(), std::runtime_error);
    EXPECT_EQ(trace, "");
    worker.excute();
    EXPECT_EQ(trace, "a");
}

TEST(AsyncInvokableWorker, ServesOnlyBetweenStartAndStop) {
    std::string trace;
    AsyncInvokableWorker worker(kDrain);
    for (std::size_t round = 0; round < 20; ++round) {
        worker.invoke(note(trace, 'a'));
        // Stopping a worker that is not running leaves the command queued, even with draining on.
        worker.stop();
        ASSERT_EQ(trace.size(), round);
        worker.start();
        // A second start changes nothing: one stop() still ends the service, and it returns after
        // the command has run.
        worker.start();
        worker.stop();
        ASSERT_EQ(trace.size(), round + 1);
    }

    worker.release();
    worker.invoke(note(trace, 'a'));
    worker.start();
    worker.stop();
    EXPECT_EQ(trace.size(), 20u);
}

TEST(AsyncInvokableWorker, WakesForACommandAndServesTheMostUrgentNext) {
    std::string trace;
    std::atomic<int> rounds = 0;
    AsyncInvokableWorker worker(kDrain);
    worker.start();
    for (int round = 1; round <= 2; ++round) {
        // The counter is queued behind 'b' at the same priority, so once it moves both letters are
        // in the trace. 'a' is queued last and still runs first.
        const auto queueMore = makeCommand([&] {
            worker.invoke(note(trace, 'b'), Priority::Low);
            worker.invoke(makeCommand([&] { ++rounds; }), Priority::Low);
            worker.invoke(note(trace, 'a'), Priority::High);
        });
        worker.invoke(queueMore, Priority::Low);
        ASSERT_TRUE(test::waitUntil([&] { return rounds == round; }));
    }
    EXPECT_EQ(trace, "abab");
}

TEST(AsyncInvokableWorker, DropsCommandsOnStopUnlessDraining) {
    // Always has a successor queued, so a worker that drained would never stop.
    std::function<void()> repeat;
    std::atomic<int> runs = 0;
    AsyncInvokableWorker worker(kDrop);
    repeat = [&] {
        ++runs;
        worker.invoke(makeCommand(repeat), Priority::High);
    };
    auto starved = failing();
    const std::weak_ptr watched = starved;
    worker.invoke(makeCommand(repeat), Priority::High);
    // Hands over the test's only reference, so the weak pointer expires once the queue has let go
    // of the command.
    worker.invoke(std::exchange(starved, nullptr), Priority::Low);

    worker.start();
    ASSERT_TRUE(test::waitUntil([&] { return runs > 0; }));
    worker.stop();
    EXPECT_TRUE(watched.expired());
}

TEST(AsyncInvokableWorker, LogsAFailedCommandAndGoesOn) {
    const test::LogCapture log;
    std::string trace;
    AsyncInvokableWorker worker(kDrain);
    worker.invoke(failing());
    worker.start();
    ASSERT_TRUE(test::waitUntil([&] { return log.contains("100%s broken"); }));

    // This is no std::exception and has no message, yet the thread has to survive it and log an
    // entry.
    worker.invoke(makeCommand([] { throw 42; }));
    worker.invoke(note(trace, 'a'));
    worker.stop();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(log.count("[E][XfwCore]"), 2);
}

class ManyProducers : public testing::Test {
protected:
    static constexpr int kProducers = 6;
    static constexpr int kCommandsEach = 500;

    struct Run {
        Priority priority;
        int producer;
        int number;
        // Compares in the order of declaration, so priority has to stay first, then producer, then
        // number.
        auto operator<=>(const Run&) const = default;
    };

    void produce() {
        std::vector<std::jthread> producers;
        for (int producer = 0; producer < kProducers; ++producer) {
            producers.emplace_back([this, producer] {
                for (int number = 0; number < kCommandsEach; ++number) {
                    const Run run{static_cast<Priority>(number % 3), producer, number};
                    worker->invoke(makeCommand([this, run] { runs.push_back(run); }), run.priority);
                }
            });
        }
    }

    void expectEachRanOnceInItsProducersOrder() {
        EXPECT_EQ(std::ssize(runs), kProducers * kCommandsEach);
        // Being stable, the sort keeps the order of execution within each priority and producer.
        // Numbers 0, 3, 6 then pass, while 0, 6, 3 shows a swap and 0, 3, 3 a command run twice.
        std::ranges::stable_sort(
            runs, {}, [](const Run& run) { return std::pair(run.priority, run.producer); });
        EXPECT_TRUE(std::ranges::adjacent_find(runs, std::greater_equal()) == runs.end());
    }

    std::vector<Run> runs;
    // Declared after runs, so the worker is destroyed first and no command can append to a vector
    // that is gone.
    std::shared_ptr<IInvokable> worker = std::make_shared<AsyncInvokableWorker>(kDrain);
};

TEST_F(ManyProducers, BacklogRunsByPriority) {
    produce();
    worker->start();
    worker->stop();
    EXPECT_TRUE(std::ranges::is_sorted(runs, {}, &Run::priority));
    expectEachRanOnceInItsProducersOrder();
}

TEST_F(ManyProducers, RunningWorkerLosesNothing) {
    worker->start();
    produce();
    worker->stop();
    expectEachRanOnceInItsProducersOrder();
}

}  // namespace
}  // namespace zarvo::base::invoke
