#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bridge/protocol/EngineInterfaceProtocol.h"

namespace zarvo::base::command {
class ICommand;
}

namespace zarvo::bridge {

class MapAppModule;
class NativeConnector;

/// The registry of one controller's managers, and its operations on whole views. The controller and
/// its view objects share it. Main thread only.
class EngineInterface final : public EngineInterfaceProtocol {
public:
    /// What a ZVException said.
    struct Error {
        std::string domain;
        std::string reason;
    };

    explicit EngineInterface(std::shared_ptr<MapAppModule> module)
        : _appModule(std::move(module)) {}
    ~EngineInterface() override;
    EngineInterface(const EngineInterface&) = delete;
    EngineInterface& operator=(const EngineInterface&) = delete;

    std::shared_ptr<APIManagerProtocol> getManagerProtocol(std::string_view name) override;
    void checkInitialized() const override;

    using EngineInterfaceProtocol::getManager;
    /// The manager of a bridge class, such as "MapCameraManager", or null for a name that is none.
    /// It is kept apart from the one handed out by its protocol's name.
    std::shared_ptr<APIManagerProtocol> getManager(std::string_view className);

    /// All views share one disk cache.
    void clearDiskCache() const;
    void clearMemoryCache(const std::string& viewName) const;
    void clearViewInfoCaches() const;

    /// Queues the removal of a view and of all that the bridge keeps for it. Returns the command,
    /// which may be run early.
    std::shared_ptr<base::command::ICommand> removeRenderView(
        const std::string& viewName, std::weak_ptr<NativeConnector> connector) const;

    /// Runs the work, and tells whether it got through without a ZVException.
    static bool catchException(const std::function<void()>& work, Error* error = nullptr);

private:
    std::shared_ptr<MapAppModule> _appModule;
    std::map<std::string, std::shared_ptr<APIManagerProtocol>, std::less<>> _managers;
    std::map<std::string, std::shared_ptr<APIManagerProtocol>, std::less<>> _managersByClass;
};

}  // namespace zarvo::bridge
