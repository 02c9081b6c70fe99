#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace zarvo::bridge {

/// One class-level slot for a type that the bridge registers with the public interface. The bridge
/// keeps the slot, and the public interface reads it.
template <class Protocol>
class Registered {
public:
    void set(std::shared_ptr<const Protocol> type) {
        const std::scoped_lock lock(_mutex);
        _type = std::move(type);
    }

    /// The registered type, registering the default first when there is none.
    template <class Load>
    std::shared_ptr<const Protocol> get(Load loadDefault) {
        std::unique_lock lock(_mutex);
        if (!_type) {
            lock.unlock();
            loadDefault();
            lock.lock();
        }
        return _type;
    }

private:
    std::mutex _mutex;
    std::shared_ptr<const Protocol> _type;
};

}  // namespace zarvo::bridge
