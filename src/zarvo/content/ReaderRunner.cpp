/*
 * Sees to it that a read is answered once, by tying the answer to an object that whoever can still
 * give it holds. `read` wraps `onEnd` in a `ReadContext`, and the first call of `end` uses it up;
 * if the reader and its jobs let go without one, the destructor answers with null. A job's task
 * runs first, on a worker if there is one, and the job then travels through the delivery worker to
 * `_completeJob`.
 */
#include "zarvo/content/ReaderRunner.h"

#include <utility>

#include "zarvo/base/command/Command.h"
#include "zarvo/base/invoke/AsyncInvokableWorker.h"
#include "zarvo/common/Log.h"

namespace zarvo::content {
namespace {

using base::command::ICommand;
using base::command::makeCommand;
using base::invoke::IInvokable;

/// False, after logging why, if the step throws.
bool TryRun(const ReaderRunner::Task& step) {
    try {
        // An empty step counts as a success, so a job may have a completion alone.
        if (step) step();
        return true;
    } catch (const std::exception& error) {
        common::log2Error(common::kCoreTag, "reading content failed: %s", error.what());
    } catch (...) {
        common::log2Error(common::kCoreTag, "reading content failed");
    }
    return false;
}

}  // namespace

namespace reader {

/// One call of a reader's `read`. It lives while the reader or one of its jobs can still answer.
class ReadContext {
public:
    ReadContext(const std::shared_ptr<ITypeReader>& reader, ReadCompletion onEnd,
                std::weak_ptr<IInvokable> deliveryWorker)
        : _reader(reader), _onEnd(std::move(onEnd)), _deliveryWorker(std::move(deliveryWorker)) {}

    ~ReadContext() {
        // `_onEnd` is still set only if nobody called `end`. The answer goes through the worker
        // instead of being given here, in the midst of whatever dropped the last holder. Once the
        // worker is gone, there is no answer.
        const auto worker = _onEnd ? _deliveryWorker.lock() : nullptr;
        if (worker) worker->invoke(makeCommand(std::bind_front(std::move(_onEnd), nullptr)));
    }

    /// Null once the reader is gone.
    [[nodiscard]] std::shared_ptr<ITypeReader> reader() const { return _reader.lock(); }

    void end(const std::shared_ptr<base::object::IObject>& result) {
        // Emptied before the call, so that a second `end`, even from inside `onEnd`, does nothing.
        if (const auto onEnd = std::exchange(_onEnd, nullptr)) onEnd(result);
    }

private:
    // Weak, because a reader may keep the completion that holds this.
    const std::weak_ptr<ITypeReader> _reader;
    ReadCompletion _onEnd;
    std::weak_ptr<IInvokable> _deliveryWorker;
};

}  // namespace reader

struct ReaderRunner::Job {
    Context context;
    Task task;
    Task completion;
    bool taskSucceeded = false;
};

void ReaderRunner::Context::endWithNullData() const {
    if (read && reader) read->end(reader->getNullData());
}

ReaderRunner::ReaderRunner(std::shared_ptr<IInvokable> deliveryWorker, std::uint32_t workerCount)
    : _deliveryWorker(std::move(deliveryWorker)) {
    while (_workers.size() < workerCount) {
        _workers.push_back(
            std::make_unique<base::invoke::AsyncInvokableWorker>(/*drainOnRelease=*/true));
        _workers.back()->start();
    }
}

ReaderRunner::~ReaderRunner() {
    for (const auto& worker : _workers) {
        // Comes before the members go, because queued tasks reach `_deliveryWorker` through
        // `this`.
        worker->release();
    }
}

void ReaderRunner::read(const std::shared_ptr<reader::ITypeReader>& reader,
                        const std::shared_ptr<base::container::ByteArray>& bytes,
                        const std::shared_ptr<ICommand>& token, reader::ReadCompletion onEnd) {
    const auto read =
        std::make_shared<reader::ReadContext>(reader, std::move(onEnd), _deliveryWorker);
    _runAs({reader, read}, [&] {
        reader->read(
            bytes, token,
            reader::ReadCompletion(std::bind_front(&reader::ReadContext::end, read), read));
    });
}

std::shared_ptr<ICommand> ReaderRunner::requestProcessing(
    Task task, Task completion, base::invoke::Priority priority,
    const std::shared_ptr<reader::ReadContext>& read) {
    const auto token = std::make_shared<base::command::Command>();
    Context context;
    // Holding the reader here keeps it alive until the job is destroyed.
    if (read) context = {read->reader(), read};
    auto job =
        std::make_shared<Job>(Job{std::move(context), std::move(task), std::move(completion)});

    // Even a cancelled job travels back, so that what it holds dies on the engine thread.
    auto work = [this, token, priority, job = std::move(job)]() mutable {
        // If the token refuses, the task is skipped and the job goes back as failed.
        job->taskSucceeded = token->excute() && TryRun(job->task);
        // Moving `job` leaves the worker thread no reference to it.
        _deliveryWorker->invoke(makeCommand([this, job = std::move(job)] { _completeJob(*job); }),
                                priority);
    };
    if (_workers.empty()) {
        work();
    } else {
        // With 3 workers the jobs go to 0, 1, 2, 0 and so on, so jobs requested in a row may
        // finish in another order.
        _workers[_turn++ % _workers.size()]->invoke(makeCommand(std::move(work)), priority);
    }
    return token;
}

void ReaderRunner::_completeJob(const Job& job) {
    job.taskSucceeded ? _runAs(job.context, job.completion) : job.context.endWithNullData();
}

void ReaderRunner::_runAs(const Context& context, const Task& step) {
    // A reader without a content manager has been released, and its step is skipped. If a step
    // calls `end` before it throws, the null data that follows is ignored.
    const bool released = context.reader && !context.reader->getContentManager();
    const bool succeeded = !released && TryRun(step);
    if (!succeeded) context.endWithNullData();
}

}  // namespace zarvo::content
