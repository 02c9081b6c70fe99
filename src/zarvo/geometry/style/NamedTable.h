#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace zarvo::geometry::style {

/// The name of the set, and of the collection, that stands in for missing ones.
inline constexpr const char* kDefaultName = "default";

/// Objects by their own getName(), with a default for the names it lacks. Any thread may use it;
/// look-ups return owning handles, so a worker's result outlives a removal.
template <typename T>
class NamedTable {
public:
    using Entries = std::map<std::string, std::shared_ptr<T>>;

    /// Does nothing when the name is taken.
    void add(const std::shared_ptr<T>& entry) {
        const std::scoped_lock lock(_mutex);
        _entries.try_emplace(entry->getName(), entry);
    }

    void remove(const std::string& name) {
        const std::scoped_lock lock(_mutex);
        _entries.erase(name);
    }

    /// Empties the table and hands over what it held. The default stays.
    Entries takeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_entries, {});
    }

    [[nodiscard]] bool contains(const std::string& name) const {
        const std::scoped_lock lock(_mutex);
        return _entries.contains(name);
    }

    [[nodiscard]] std::shared_ptr<T> findOrDefault(const std::string& name) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _entries.find(name);
        return found != _entries.end() ? found->second : _default;
    }

    [[nodiscard]] std::shared_ptr<T> getDefault() const {
        const std::scoped_lock lock(_mutex);
        return _default;
    }

    /// Returns the previous default.
    std::shared_ptr<T> exchangeDefault(std::shared_ptr<T> entry) {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_default, std::move(entry));
    }

private:
    mutable std::mutex _mutex;
    Entries _entries;
    std::shared_ptr<T> _default;
};

}  // namespace zarvo::geometry::style
