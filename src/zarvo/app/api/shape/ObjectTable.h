#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::app::api::shape {

/// Objects by their own ids, in one flat array: a layer may hold a hundred thousand of them, and
/// a tree would spend a node on each. An open-addressing hash table with linear probing; an empty
/// slot holds null.
template <class Object>
class ObjectsById {
public:
    /// Named as a map's entry names its value, so that code written for a map of ids reads it.
    struct Slot {
        std::shared_ptr<Object> second;
    };
    using const_iterator = const Slot*;

    [[nodiscard]] std::size_t size() const { return _count; }
    [[nodiscard]] bool empty() const { return _count == 0; }

    /// The slot of the object with this id, or `end()`.
    [[nodiscard]] const_iterator find(std::string_view id) const {
        if (_slots.empty()) return end();
        for (std::size_t at = _home(id);; at = _next(at)) {
            const Slot& slot = _slots[at];
            if (!slot.second) return end();
            if (slot.second->getId() == id) return &slot;
        }
    }
    [[nodiscard]] const_iterator end() const { return nullptr; }

    [[nodiscard]] bool contains(std::string_view id) const { return find(id) != end(); }

    /// Unless an object of the same id is held already; returns the one held.
    const std::shared_ptr<Object>& insert(std::shared_ptr<Object> object) {
        if (const auto found = find(object->getId()); found != end()) return found->second;
        if ((_count + 1) * kFullDenominator > _slots.size() * kFullNumerator) {
            _rehash(std::max(kFewestSlots, _slots.size() * 2));
        }
        ++_count;
        return _place(std::move(object));
    }

    /// The object that was held under the id, or null.
    std::shared_ptr<Object> extract(std::string_view id) {
        const auto found = find(id);
        if (found == end()) return nullptr;
        std::size_t hole = static_cast<std::size_t>(found - _slots.data());
        auto object = std::move(_slots[hole].second);
        --_count;
        // Backward shift: pull up each later object of the run that may stand in the hole, so
        // that no run of a lookup is broken.
        for (std::size_t at = _next(hole); _slots[at].second; at = _next(at)) {
            const std::size_t home = _home(_slots[at].second->getId());
            const bool homeAfterHole =
                hole <= at ? hole < home && home <= at : hole < home || home <= at;
            if (homeAfterHole) continue;
            _slots[hole].second = std::move(_slots[at].second);
            hole = at;
        }
        if (_count * kShrinkBelow < _slots.size() && _slots.size() > kFewestSlots) {
            _rehash(_slots.size() / 2);
        }
        return object;
    }

    /// The objects, ordered by id.
    [[nodiscard]] std::vector<Object*> inIdOrder() const {
        std::vector<Object*> objects;
        objects.reserve(_count);
        for (const Slot& slot : _slots) {
            if (slot.second) objects.push_back(slot.second.get());
        }
        std::ranges::sort(objects, {},
                          [](const Object* object) -> std::string_view { return object->getId(); });
        return objects;
    }

    void clear() {
        _slots = {};
        _count = 0;
    }

private:
    /// A power of two; the table grows past seven eighths full and shrinks below one eighth.
    static constexpr std::size_t kFewestSlots = 16;
    static constexpr std::size_t kFullNumerator = 7;
    static constexpr std::size_t kFullDenominator = 8;
    static constexpr std::size_t kShrinkBelow = 8;

    [[nodiscard]] std::size_t _home(std::string_view id) const {
        return std::hash<std::string_view>{}(id) & (_slots.size() - 1);
    }
    [[nodiscard]] std::size_t _next(std::size_t at) const { return (at + 1) & (_slots.size() - 1); }

    const std::shared_ptr<Object>& _place(std::shared_ptr<Object> object) {
        std::size_t at = _home(object->getId());
        while (_slots[at].second) {
            at = _next(at);
        }
        _slots[at].second = std::move(object);
        return _slots[at].second;
    }

    void _rehash(std::size_t slotCount) {
        auto old = std::exchange(_slots, std::vector<Slot>(slotCount));
        for (Slot& slot : old) {
            if (slot.second) _place(std::move(slot.second));
        }
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

/// Map objects by id, with a placeholder that stands in for every id it lacks, so that callers need
/// no checks. It releases whatever it drops. Once released it keeps its placeholder, released too,
/// as the answer to every id.
///
/// An object is held under its own id, which is kept nowhere else.
template <class Object>
class ObjectTable {
public:
    using Entries = ObjectsById<Object>;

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
