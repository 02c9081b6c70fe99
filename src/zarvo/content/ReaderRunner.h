#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "zarvo/content/reader/ITypeReader.h"

namespace zarvo::base::invoke {
class AsyncInvokableWorker;
}

namespace zarvo::content {

/// Runs type readers and their processing jobs for a content manager, and sees to it that every
/// read ends exactly once, whatever the reader does. Used on the engine thread.
class ReaderRunner {
public:
    using Task = std::function<void()>;

    /// `deliveryWorker` brings the jobs' completions back to the engine thread.
    ReaderRunner(std::shared_ptr<base::invoke::IInvokable> deliveryWorker,
                 std::uint32_t workerCount);
    /// Runs the tasks that are still queued; their completions must then be dropped.
    ~ReaderRunner();

    /// `onEnd` gets the reader's result; its null data if it throws or is released first; and null
    /// if it lets go of its completion without calling it.
    void read(const std::shared_ptr<reader::ITypeReader>& reader,
              const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token, reader::ReadCompletion onEnd);

    /// A job for a read (`read`, from the read's completion) ends the read with the reader's null
    /// data if it fails. Without workers, the task runs at once on the calling thread; the
    /// completion still waits for the delivery worker.
    std::shared_ptr<base::command::ICommand> requestProcessing(
        Task task, Task completion, base::invoke::Priority priority,
        const std::shared_ptr<reader::ReadContext>& read);

private:
    /// On whose behalf a step runs. Both are null for a job of no read.
    struct Context {
        std::shared_ptr<reader::ITypeReader> reader{};
        std::shared_ptr<reader::ReadContext> read{};

        void endWithNullData() const;
    };

    struct Job;

    void _runAs(const Context& context, const Task& step);
    void _completeJob(const Job& job);

    std::shared_ptr<base::invoke::IInvokable> _deliveryWorker;
    std::vector<std::unique_ptr<base::invoke::AsyncInvokableWorker>> _workers;
    std::size_t _turn = 0;
};

}  // namespace zarvo::content
