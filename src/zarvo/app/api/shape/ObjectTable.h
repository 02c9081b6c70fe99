#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zarvo/base/container/ObjectsById.h"

namespace zarvo::app::api::shape {

/// Map objects by id, with a placeholder that stands in for every id it lacks, so that callers need
/// no checks. It releases whatever it drops. Once released it keeps its placeholder, released too,
/// as the answer to every id.
///
/// An object is held under its own id, which is kept nowhere else.
template <class Object>
class ObjectTable {
public:
    using Entries = base::container::ObjectsById<Object, &Object::getId>;

    void setPlaceholder(std::shared_ptr<Object> object) { _placeholder = std::move(object); }

    /// The object held under the id, which `make` supplies, with that id, if there is none yet.
    /// `id` may be one that `make` moves from.
    template <class Make>
    std::shared_ptr<Object> add(const std::string& id, Make make) {
        if (const auto found = _entries.find(id); found != _entries.end()) return found->second;
        return _entries.insert(make());
    }

    [[nodiscard]] bool contains(const std::string& id) const { return _entries.contains(id); }

    [[nodiscard]] std::shared_ptr<Object> get(const std::string& id) const {
        const auto found = _entries.find(id);
        return found != _entries.end() ? found->second : _placeholder;
    }

    [[nodiscard]] const Entries& entries() const { return _entries; }

    /// Calls a member function of every object but the placeholder, in the order of their ids.
    void forEach(auto operation) const {
        for (Object* object : _entries.inIdOrder()) {
            (object->*operation)();
        }
    }

    void remove(const std::string& id) {
        if (const auto object = _entries.extract(id)) object->release();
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
