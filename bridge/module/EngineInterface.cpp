/*
 * Builds a controller's managers on first request and keeps them, and runs the operations that
 * concern whole views: clearing caches and removal. One constant table ties each manager's two
 * names to the function that makes it, and both lookups search that table but store their results
 * separately. The lookups do not ask whether the controller is initialised, whereas the view
 * operations check it first. Removal has two stages, a mark set at once and a queued command that
 * does the rest.
 */
#include "bridge/module/EngineInterface.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bridge/event/NativeConnector.h"
#include "bridge/manager/MapCameraManager.h"
#include "bridge/manager/MapGuiManager.h"
#include "bridge/manager/MapLabelManager.h"
#include "bridge/manager/MapRouteManager.h"
#include "bridge/manager/MapSettingsManagers.h"
#include "bridge/manager/MapViewInfoManager.h"
#include "bridge/manager/PanoramaManagers.h"
#include "bridge/manager/ShapeManagers.h"
#include "bridge/module/MapAppModule.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/bridge/Exceptions.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::bridge {
namespace {

// A plain function pointer and string views keep the record usable in a compile-time table. The
// views do not own their text, so it has to be static, as string literals are.
struct ManagerKind {
    std::string_view protocolName;
    std::string_view className;
    std::shared_ptr<APIManagerProtocol> (*make)(const std::shared_ptr<MapAppModule>&);
};

// The lambda captures nothing, which is what lets it convert to the function pointer. The class
// name is passed by hand and must match the string that callers give to getManager.
template <class Manager>
constexpr ManagerKind kindOf(std::string_view className) {
    return {Manager::kName, className,
            [](const auto& module) -> std::shared_ptr<APIManagerProtocol> {
                return std::make_shared<Manager>(module);
            }};
}

// A manager can be reached by name only through an entry here. The search runs from the front, so
// with a duplicate name the first entry would win.
constexpr std::array kManagerKinds{
    kindOf<MapCameraManager>("MapCameraManager"),
    kindOf<MapViewInfoManager>("MapViewInfoManager"),
    kindOf<MapMultitouchNavigationManager>("MapMultitouchNavigationManager"),
    kindOf<MapGlobalAttributeManager>("MapGlobalAttributeManager"),
    kindOf<MapSystemLayerManager>("MapSystemLayerManager"),

    kindOf<PanoramaManager>("PanoramaManager"),
    kindOf<PanoramaViewInfoManager>("PanoramaViewInfoManager"),

    kindOf<MapLabelManager>("MapLabelManager"),
    kindOf<MapTrackingManager>("MapTrackingManager"),

    kindOf<MapVectorShapeManager>("MapVectorShapeManager"),
    kindOf<MapDimScreenManager>("MapDimScreenManager"),

    kindOf<MapRouteManager>("MapRouteManager"),

    kindOf<MapGuiManager>("MapGuiManager"),
};

}  // namespace

EngineInterface::~EngineInterface() {
    common::log2Debug(common::kApiTag, "EngineInterface dealloc");
}

void EngineInterface::checkInitialized() const {
    _appModule->checkInitialized();
}

std::shared_ptr<APIManagerProtocol> EngineInterface::getManagerProtocol(std::string_view name) {
    if (const auto known = _managers.find(name); known != _managers.end()) return known->second;

    const auto kind = std::ranges::find(kManagerKinds, name, &ManagerKind::protocolName);
    // An unknown protocol name throws, while getManager returns null for an unknown class name.
    if (kind == kManagerKinds.end()) throw ZVUnavailableException("-No matching manager found");
    // The map makes its own string from the name, so the caller's view need not outlive the call.
    // Later requests get this same object.
    return _managers.emplace(name, kind->make(_appModule)).first->second;
}

std::shared_ptr<APIManagerProtocol> EngineInterface::getManager(std::string_view className) {
    if (const auto known = _managersByClass.find(className); known != _managersByClass.end()) {
        return known->second;
    }
    const auto kind = std::ranges::find(kManagerKinds, className, &ManagerKind::className);
    if (kind == kManagerKinds.end()) return nullptr;
    // A manager asked for once by protocol name and once by class name therefore exists twice,
    // with both objects working on the same module.
    return _managersByClass.emplace(className, kind->make(_appModule)).first->second;
}

void EngineInterface::clearDiskCache() const {
    _appModule->checkInitialized();
    const auto engine = _appModule->engine();
    // Calling front on an empty list is undefined, so without views nothing is cleared. Any view
    // would do, and the first is taken.
    if (!engine || engine->getRenderViews().empty()) return;
    engine->getRenderViews().front()->getContentManager()->clearDiskCache();
}

void EngineInterface::clearMemoryCache(const std::string& viewName) const {
    _appModule->checkInitialized();
    const auto engine = _appModule->engine();
    if (const auto view = engine ? engine->getRenderView(viewName) : nullptr) {
        view->getContentManager()->clearMemoryCache();
    }
}

void EngineInterface::clearViewInfoCaches() const {
    // The cached view configurations are kept with the rest of the content in the disk cache, and
    // no table of their own is held here, so there is nothing else to clear.
    _appModule->checkInitialized();
}

std::shared_ptr<base::command::ICommand> EngineInterface::removeRenderView(
    const std::string& viewName, std::weak_ptr<NativeConnector> connector) const {
    _appModule->checkInitialized();
    const auto owner = _appModule->engine();
    if (!owner) return nullptr;

    // The view goes once the commands queued before it have run, which may take frames. Until then
    // what it loads ends unanswered, and the requests queued for it are not made, so that none of
    // them tells the log or the host of its end.
    if (const auto view = owner->getRenderView(viewName)) {
        // Work queued with postRequest reads this mark and is skipped. Work queued earlier with
        // post still runs, because the engine finds the view until the command below removes it.
        _appModule->markRemoved(view);
        view->getContentManager()->reset();
    }
    // The name is copied because the command may run after the caller's string is gone. The
    // connector is held weakly, so a waiting command does not keep it alive.
    auto command = base::command::makeCommand(
        [&engine = *owner, module = _appModule, viewName, connector = std::move(connector)] {
            engine.removeRenderView(viewName);
            module->removeEventMediator(viewName);
            module->removeAppShareBoard(viewName);
            if (const auto alive = connector.lock()) alive->removeDelegateForView(viewName);
        });
    // The same command is queued and returned, even when no view has this name. Null is returned
    // only when there is no engine.
    owner->invoke(command);
    return command;
}

bool EngineInterface::catchException(const std::function<void()>& work, Error* error) {
    try {
        work();
        // Only a ZVException becomes false, and any other exception passes through to the caller.
        // The error is left untouched on success and may be null if the reason is not wanted.
        return true;
    } catch (const ZVException& exception) {
        if (error) *error = {exception.name(), exception.what()};
        return false;
    }
}

}  // namespace zarvo::bridge
