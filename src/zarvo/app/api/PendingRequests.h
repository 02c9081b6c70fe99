#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::base::command {
class ICommand;
}

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::api {

/// The background jobs of one owner that have not completed yet. Destroying it cancels them, so
/// their completions may refer to the owner; only cancelAll tells what it gave up. Frame thread
/// only.
class PendingRequests {
public:
    PendingRequests() = default;
    PendingRequests(const PendingRequests&) = delete;
    PendingRequests& operator=(const PendingRequests&) = delete;
    ~PendingRequests() { _cancel(); }

    /// Runs `job` on the background thread; in a later frame, asks for a drawing and runs
    /// `completion`, unless the engine has begun to stop. If the request is cancelled first,
    /// cancelAll runs `abandoned` instead, which may be empty. Returns the number of the request,
    /// counting from 1.
    int post(IAppEngine& engine, std::function<void()> job, std::function<void()> completion,
             std::string name, std::function<void()> abandoned = {});

    /// Waits for a job that is running. No completion runs afterwards; the abandoned routine of
    /// each request that had not completed runs once, in the order of the requests, after all are
    /// cancelled. While the engine stops, nothing runs: a stopping engine calls no host code.
    void cancelAll();

private:
    struct Request {
        std::shared_ptr<base::command::ICommand> command;
        std::function<void()> abandoned;
    };

    /// The abandoned routines of the requests it cancels.
    std::vector<std::function<void()>> _cancel();

    IAppEngine* _engine = nullptr;
    int _lastNumber = 0;
    std::map<int, Request> _commands;
};

}  // namespace zarvo::app::api
