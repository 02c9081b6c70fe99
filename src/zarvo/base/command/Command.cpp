/*
 * Lets a command's task run at most once for each time it is made ready. The excute() variants
 * share _runOnce() and differ only in the final status and in whether the lock is held during the
 * task. That lock guards both status and task and is not recursive.
 */
#include "zarvo/base/command/Command.h"

namespace zarvo::base::command {

bool CommandBase::cancel() {
    const std::lock_guard guard(_lock);
    _status = CommandStatus::Cancelled;
    return true;
}

bool CommandBase::isCancelled() const {
    return getStatus() == CommandStatus::Cancelled;
}

CommandStatus CommandBase::getStatus() const {
    const std::lock_guard guard(_lock);
    return _status;
}

void CommandBase::setTask(const std::shared_ptr<std::function<void()>>& task) {
    // The old task dies after the lock is released: its captures may use this command.
    auto other = task;
    const std::lock_guard guard(_lock);
    _task.swap(other);
    _status = CommandStatus::Ready;
}

bool CommandBase::_runOnce(CommandStatus executed, Locking locking) {
    std::unique_lock guard(_lock);
    if (_status != CommandStatus::Ready) return false;
    // Set before the task runs, so a second excute() returns false even while the first is still
    // busy. A later cancel() overwrites it.
    _status = executed;
    // This reference keeps the task alive if setTask() replaces it while it runs unlocked.
    const auto task = _task;
    if (locking == Locking::ReleaseBeforeTask) guard.unlock();
    if (task) (*task)();
    return true;
}

bool Command::excute() {
    return _runOnce(CommandStatus::Executed, Locking::ReleaseBeforeTask);
}

bool ImmediatelyCommand::excute() {
    return _runOnce(CommandStatus::ExecutedImmediately, Locking::ReleaseBeforeTask);
}

bool WaitingCancelCommand::excute() {
    return _runOnce(CommandStatus::Executed, Locking::HoldDuringTask);
}

}  // namespace zarvo::base::command
