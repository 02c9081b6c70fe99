#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zarvo::platform::metal {

/// Deletes one GL name. It runs on the replay thread.
using GLDeleter = void (*)(std::uint32_t name);

/// GL names whose owners are gone, waiting for the replay thread. Any thread may add to it.
class Graveyard {
public:
    void add(GLDeleter deleter, std::uint32_t name) {
        const std::lock_guard guard(_mutex);
        _names.emplace_back(deleter, name);
    }

    void deleteAll() {
        std::unique_lock lock(_mutex);
        const auto names = std::exchange(_names, {});
        lock.unlock();
        for (const auto& [deleter, name] : names) {
            deleter(name);
        }
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<GLDeleter, std::uint32_t>> _names;
};

/// The GL name behind a resource. The replay thread fills it in when it first meets the resource,
/// and any thread may destroy it.
class GLObject {
public:
    GLObject() = default;
    GLObject(const GLObject&) = delete;
    GLObject& operator=(const GLObject&) = delete;

    ~GLObject() {
        // Without a graveyard the context is gone, and has taken the name with it.
        if (const auto graveyard = _graveyard.lock()) graveyard->add(_deleter, _name);
    }

    void adopt(std::uint32_t name, GLDeleter deleter, std::weak_ptr<Graveyard> graveyard) {
        _name = name;
        _deleter = deleter;
        _graveyard = std::move(graveyard);
    }

    /// 0 until one is adopted.
    [[nodiscard]] std::uint32_t name() const { return _name; }

private:
    std::uint32_t _name = 0;
    GLDeleter _deleter = nullptr;
    std::weak_ptr<Graveyard> _graveyard;
};

}  // namespace zarvo::platform::metal
