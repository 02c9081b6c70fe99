#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "zarvo/base/object/IObject.h"

namespace zarvo::base::command {

enum class CommandStatus : std::int32_t {
    Ready = 0,
    Cancelled = 2,
    ExecutedImmediately = 4,
    Executed = 5,
};

/// Work that runs at most once and can be cancelled before it does. Safe to use from any thread.
class ICommand : public virtual object::IObject {
public:
    /// Runs the task if the command is ready, and tells whether it did.
    virtual bool excute() = 0;

    /// Marks the command cancelled, even if it has already run. Always true.
    virtual bool cancel() = 0;
    [[nodiscard]] virtual bool isCancelled() const = 0;
    [[nodiscard]] virtual CommandStatus getStatus() const = 0;

    /// Replaces the task and makes the command ready again, whatever its status.
    virtual void setTask(const std::shared_ptr<std::function<void()>>& task) = 0;
};

}  // namespace zarvo::base::command
