#include "bridge/module/APIManager.h"

#include "bridge/module/MapAppModule.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/command/Command.h"

namespace zarvo::bridge {
namespace {

void runOnView(app::IAppEngine& engine, const std::string& viewName,
               const std::function<void(const ViewContext&)>& work) {
    if (const auto view = engine.getRenderView(viewName)) work({engine, *view});
}

}  // namespace

void APIManager::checkInitialized() const {
    _appModule->checkInitialized();
}

void APIManager::_postToView(const std::string& viewName, ViewWork work) const {
    checkInitialized();
    const auto owner = _appModule->engine();
    if (!owner) return;

    // The engine owns the queue, so it outlives the command.
    owner->invoke(base::command::makeCommand([&engine = *owner, viewName, work = std::move(work)] {
        runOnView(engine, viewName, work);
    }));
}

void APIManager::_withView(const std::string& viewName, const ViewWork& work) const {
    checkInitialized();
    if (const auto engine = _appModule->engine()) runOnView(*engine, viewName, work);
}

}  // namespace zarvo::bridge
