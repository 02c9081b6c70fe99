#include "zarvo/app/api/PendingRequests.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/command/ICommand.h"

namespace zarvo::app::api {

int PendingRequests::post(IAppEngine& engine, std::function<void()> job,
                          std::function<void()> completion, std::string name) {
    const int number = ++_lastNumber;
    auto complete = [this, &engine, number, completion = std::move(completion)] {
        _commands.erase(number);
        engine.needDrawing();
        completion();
    };
    _commands.emplace(
        number, engine.requestProcessing(std::move(job), std::move(complete), std::move(name)));
    return number;
}

void PendingRequests::cancelAll() {
    for (const auto& [number, command] : std::exchange(_commands, {})) {
        if (command) command->cancel();
    }
}

}  // namespace zarvo::app::api
