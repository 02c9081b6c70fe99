#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zarvo::base::command {
class ICommand;
}

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::api {

/// The background jobs of one owner that have not completed yet. Destroying it cancels them, so
/// their completions may refer to the owner. Frame thread only.
class PendingRequests {
public:
    PendingRequests() = default;
    PendingRequests(const PendingRequests&) = delete;
    PendingRequests& operator=(const PendingRequests&) = delete;
    ~PendingRequests() { cancelAll(); }

    /// Runs `job` on the background thread; in a later frame, asks for a drawing and runs
    /// `completion`. Returns the number of the request, counting from 1.
    int post(IAppEngine& engine, std::function<void()> job, std::function<void()> completion,
             std::string name);

    /// Waits for a job that is running. No completion runs afterwards.
    void cancelAll();

private:
    int _lastNumber = 0;
    std::map<int, std::shared_ptr<base::command::ICommand>> _commands;
};

}  // namespace zarvo::app::api
