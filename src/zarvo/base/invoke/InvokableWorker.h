#pragma once

#include "zarvo/base/invoke/InvokableBase.h"

namespace zarvo::base::invoke {

/// A worker without a thread: its owner calls excute() once a frame. A command's exception reaches
/// the owner, and the commands behind it stay queued.
class InvokableWorker : public InvokableBase<IInvokable> {
public:
    using InvokableBase::InvokableBase;

    /// Starts commands until the time budget is spent.
    void excute() override;

    /// These three empty the queues: by running them, with no budget, or by dropping them.
    void start() override;
    void stop() override;
    void release() override;
};

}  // namespace zarvo::base::invoke
