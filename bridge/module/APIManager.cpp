/*
 * Turns a view's name into work on that view, either queued on the engine or done at once. Both
 * paths check that the controller is initialised, give up quietly without an engine, and end in
 * runOnView, which skips a null view.
 */
#include "bridge/module/APIManager.h"

#include "bridge/module/MapAppModule.h"
#include "bridge/module/MeantView.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/command/Command.h"

namespace zarvo::bridge {
namespace {

void runOnView(app::IAppEngine& engine, const std::shared_ptr<view::IRenderView>& view,
               const std::function<void(const ViewContext&)>& work) {
    if (view) work({engine, *view});
}

}  // namespace

void APIManager::checkInitialized() const {
    _appModule->checkInitialized();
}

// The check throws to the caller, before anything is queued. The command holds the module and not
// this manager, so it can still ask isRemoved after the manager is destroyed.
void APIManager::_postToView(const std::string& viewName, ViewWork work, bool onRemovedView) const {
    checkInitialized();
    const auto owner = _appModule->engine();
    if (!owner) return;

    // The engine owns the queue, so it outlives the command.
    owner->invoke(
        base::command::makeCommand([&engine = *owner, module = _appModule, onRemovedView,
                                    meant = MeantView(*owner, viewName), work = std::move(work)] {
            // A view that the host has removed may still be in the engine.
            const auto view = meant.find(engine);
            if (view && (onRemovedView || !module->isRemoved(*view))) runOnView(engine, view, work);
        }));
}

void APIManager::_withView(const std::string& viewName, const ViewWork& work) const {
    checkInitialized();
    if (const auto engine = _appModule->engine()) {
        runOnView(*engine, engine->getRenderView(viewName), work);
    }
}

}  // namespace zarvo::bridge
