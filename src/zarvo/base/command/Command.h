#pragma once

#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::base::command {

/// The status and task of a command. Without a task it runs and does nothing.
class CommandBase : public object::ObjectBase<ICommand> {
public:
    explicit CommandBase(CommandStatus status = CommandStatus::Ready) : _status(status) {}

    bool cancel() override;
    [[nodiscard]] bool isCancelled() const override;
    [[nodiscard]] CommandStatus getStatus() const override;
    void setTask(const std::shared_ptr<std::function<void()>>& task) override;

protected:
    enum class Locking { ReleaseBeforeTask, HoldDuringTask };

    bool _runOnce(CommandStatus executed, Locking locking);

private:
    mutable concurrency::Spinlock _lock;
    CommandStatus _status;
    std::shared_ptr<std::function<void()>> _task;
};

/// The usual command: cancel() returns at once and does not stop a running task.
class Command : public CommandBase {
public:
    using CommandBase::CommandBase;
    bool excute() override;
};

/// Like Command, but ends as CommandStatus::ExecutedImmediately.
class ImmediatelyCommand : public CommandBase {
public:
    using CommandBase::CommandBase;
    bool excute() override;
};

/// When cancel() returns, the task is not running and will not start. Every operation waits for a
/// running task, so the task must not use its own command.
class WaitingCancelCommand : public CommandBase {
public:
    using CommandBase::CommandBase;
    bool excute() override;
};

/// A ready command that runs `task`.
template <class Kind = Command>
[[nodiscard]] std::shared_ptr<Kind> makeCommand(std::function<void()> task) {
    auto command = std::make_shared<Kind>();
    command->setTask(std::make_shared<std::function<void()>>(std::move(task)));
    return command;
}

}  // namespace zarvo::base::command
