#pragma once

#include <cstdint>

#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::base::invoke {

enum class Priority : std::int32_t { High = 0, Normal = 1, Low = 2 };

/// Runs commands by priority, and in order of arrival within one. Any thread may invoke();
/// everything else is for the owner.
class IInvokable : public virtual event::IEventDispatcher {
public:
    virtual void invoke(const std::shared_ptr<command::ICommand>& command,
                        Priority priority = Priority::Normal) = 0;

    /// Runs queued commands on the calling thread, if this kind of worker does so.
    virtual void excute() = 0;
    /// The time budget of one excute().
    virtual void setExcutionTime(unsigned int milliseconds) = 0;

    virtual void start() = 0;
    /// Stops serving; the queued commands are run or dropped.
    virtual void stop() = 0;
    /// Stops for good.
    virtual void release() = 0;
};

}  // namespace zarvo::base::invoke
