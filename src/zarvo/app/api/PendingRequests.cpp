#include "zarvo/app/api/PendingRequests.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/command/ICommand.h"

namespace zarvo::app::api {

int PendingRequests::post(IAppEngine& engine, std::function<void()> job,
                          std::function<void()> completion, std::string name,
                          std::function<void()> abandoned) {
    _engine = &engine;
    const int number = ++_lastNumber;
    auto complete = [this, &engine, number, completion = std::move(completion)] {
        _commands.erase(number);
        // A stopping engine runs the completions it holds, but calls no host code from them.
        if (!engine.isActive()) return;
        engine.needDrawing();
        completion();
    };
    _commands.emplace(number, Request{engine.requestProcessing(std::move(job), std::move(complete),
                                                               std::move(name)),
                                      std::move(abandoned)});
    return number;
}

void PendingRequests::cancelAll() {
    // Told once nothing is pending any more: what they run may post requests again.
    const auto abandoned = _cancel();
    if (!_engine || !_engine->isActive()) return;
    for (const auto& tell : abandoned) {
        tell();
    }
}

std::vector<std::function<void()>> PendingRequests::_cancel() {
    std::vector<std::function<void()>> abandoned;
    for (auto& [number, request] : std::exchange(_commands, {})) {
        if (request.command) request.command->cancel();
        if (request.abandoned) abandoned.push_back(std::move(request.abandoned));
    }
    return abandoned;
}

}  // namespace zarvo::app::api
