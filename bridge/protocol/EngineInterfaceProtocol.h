#pragma once

#include <memory>
#include <string_view>

namespace zarvo::bridge {

/// Base of the manager protocols, the only way from the public interface down to the engine. Each
/// names itself in `kName`.
///
/// An operation that changes the map queues a command for a later frame, and does nothing if the
/// view is gone by then. A query answers at once, with an empty result for an unknown view. Both
/// throw ZVInitializeException while the engine is not running.
class APIManagerProtocol {
public:
    virtual ~APIManagerProtocol() = default;
};

/// Hands out the managers of one controller, each made at the first request. Main thread only.
class EngineInterfaceProtocol {
public:
    virtual ~EngineInterfaceProtocol() = default;

    /// Throws ZVUnavailableException for an unknown name.
    virtual std::shared_ptr<APIManagerProtocol> getManagerProtocol(std::string_view name) = 0;

    /// Throws ZVInitializeException while the engine is not running, as the managers' operations
    /// do; for calls that answer without reaching a manager.
    virtual void checkInitialized() const {}

    template <class Protocol>
    std::shared_ptr<Protocol> getManager() {
        return std::static_pointer_cast<Protocol>(getManagerProtocol(Protocol::kName));
    }
};

}  // namespace zarvo::bridge
