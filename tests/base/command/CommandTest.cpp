#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "zarvo/base/command/Command.h"

namespace zarvo::base::command {
namespace {

template <class Kind>
void expectLifeCycle(CommandStatus executed) {
    int runs = 0;
    const auto command = makeCommand<Kind>([&] { ++runs; });
    EXPECT_TRUE(command->excute());
    EXPECT_FALSE(command->excute());
    EXPECT_EQ(command->getStatus(), executed);
    EXPECT_TRUE(command->cancel());
    EXPECT_TRUE(command->isCancelled());

    const auto failing = std::make_shared<std::function<void()>>([] { throw std::exception(); });
    command->setTask(failing);
    EXPECT_THROW(command->excute(), std::exception);
    EXPECT_EQ(command->getStatus(), executed);
    command->setTask(std::make_shared<std::function<void()>>());
    EXPECT_THROW(command->excute(), std::bad_function_call);
    EXPECT_EQ(command->getStatus(), executed);

    command->setTask(failing);
    command->cancel();
    EXPECT_FALSE(command->excute());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Kind().excute());
}

TEST(Command, RunsOnceUnlessCancelledOrRearmed) {
    expectLifeCycle<Command>(CommandStatus::Executed);
    expectLifeCycle<WaitingCancelCommand>(CommandStatus::Executed);
    expectLifeCycle<ImmediatelyCommand>(CommandStatus::ExecutedImmediately);
}

TEST(Command, TaskMayRearmItsOwnCommand) {
    std::string trace;
    std::shared_ptr<Command> command;
    command = makeCommand([&, first = std::string(40, 'a')] {
        command->setTask(std::make_shared<std::function<void()>>([&] { trace += 'b'; }));
        trace += first.back();
    });
    command->excute();
    command->excute();
    EXPECT_EQ(trace, "ab");
}

TEST(WaitingCancelCommand, CancelWaitsForTheRunningTask) {
    std::latch running(2);
    bool finished = false;
    const auto command = makeCommand<WaitingCancelCommand>([&] {
        running.arrive_and_wait();
        for (int i = 0; i < 20; ++i) {
            std::this_thread::yield();
        }
        finished = true;
    });
    const std::jthread worker([&] { command->excute(); });

    running.arrive_and_wait();
    command->cancel();
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace zarvo::base::command
