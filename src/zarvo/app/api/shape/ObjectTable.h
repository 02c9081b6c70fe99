#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zarvo::app::api::shape {

/// Map objects by id, with a placeholder that stands in for every id it lacks, so that callers need
/// no checks. It releases whatever it drops. Once released it keeps its placeholder, released too,
/// as the answer to every id.
///
/// An object is held under its own id, which the key refers to rather than copies: a layer may
/// hold a hundred thousand of them.
template <class Object>
class ObjectTable {
public:
    using Entries = std::map<std::string_view, std::shared_ptr<Object>, std::less<>>;

    void setPlaceholder(std::shared_ptr<Object> object) { _placeholder = std::move(object); }

    /// The object held under the id, which `make` supplies, with that id, if there is none yet.
    /// `id` may be one that `make` moves from.
    template <class Make>
    std::shared_ptr<Object> add(const std::string& id, Make make) {
        if (const auto found = _entries.find(id); found != _entries.end()) return found->second;
        auto object = make();
        const std::string_view key = object->getId();
        return _entries.emplace(key, std::move(object)).first->second;
    }

    [[nodiscard]] bool contains(const std::string& id) const { return _entries.contains(id); }

    [[nodiscard]] std::shared_ptr<Object> get(const std::string& id) const {
        const auto found = _entries.find(id);
        return found != _entries.end() ? found->second : _placeholder;
    }

    [[nodiscard]] const Entries& entries() const { return _entries; }

    /// Calls a member function of every object but the placeholder, in the order of their ids.
    void forEach(auto operation) const {
        for (const auto& [id, object] : _entries) {
            ((*object).*operation)();
        }
    }

    void remove(const std::string& id) {
        if (const auto entry = _entries.extract(id)) entry.mapped()->release();
    }

    /// The placeholder stays.
    void clear() {
        forEach(&Object::release);
        _entries.clear();
    }

    void release() {
        clear();
        if (_placeholder) _placeholder->release();
    }

private:
    Entries _entries;
    std::shared_ptr<Object> _placeholder;
};

}  // namespace zarvo::app::api::shape
