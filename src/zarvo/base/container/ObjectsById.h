#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::base::container {

/// Objects by their own ids, in one flat array: a layer may hold a hundred thousand of them, and
/// a tree would spend a node on each, a key copy its id once more. An open-addressing hash table
/// with linear probing; an empty slot holds null. `idOf` reads an object's id, as `std::invoke`
/// calls it: a member function such as `&Object::getId` or any function of a `const Object&`.
template <class Object, auto idOf>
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
            if (_idOf(*slot.second) == id) return &slot;
        }
    }
    [[nodiscard]] const_iterator end() const { return nullptr; }

    [[nodiscard]] bool contains(std::string_view id) const { return find(id) != end(); }

    /// Unless an object of the same id is held already; returns the one held.
    const std::shared_ptr<Object>& insert(std::shared_ptr<Object> object) {
        if (const auto found = find(_idOf(*object)); found != end()) return found->second;
        if (_isCrowded(_count + 1, _slots.size())) {
            _rehash(std::max(kFewestSlots, _slots.size() * 2));
        }
        ++_count;
        return _place(std::move(object));
    }

    /// Makes room for this many more objects, so that adding them moves none.
    void reserve(std::size_t more) {
        const std::size_t count = _count + more;
        if (!_isCrowded(count, _slots.size())) return;
        std::size_t slotCount = std::max(kFewestSlots, _slots.size());
        while (_isCrowded(count, slotCount)) {
            slotCount *= 2;
        }
        _rehash(slotCount);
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
            const std::size_t home = _home(_idOf(*_slots[at].second));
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

    /// Nothing when no object has the id.
    void erase(std::string_view id) { extract(id); }

    /// The objects, ordered by id.
    [[nodiscard]] std::vector<Object*> inIdOrder() const {
        std::vector<Object*> objects;
        objects.reserve(_count);
        for (const Slot& slot : _slots) {
            if (slot.second) objects.push_back(slot.second.get());
        }
        std::ranges::sort(objects, {},
                          [](const Object* object) -> decltype(auto) { return _idOf(*object); });
        return objects;
    }

    /// The objects, shared, ordered by id.
    [[nodiscard]] std::vector<std::shared_ptr<Object>> sharedInIdOrder() const {
        std::vector<std::shared_ptr<Object>> objects = _held();
        std::ranges::sort(objects, {}, [](const std::shared_ptr<Object>& object) -> decltype(auto) {
            return _idOf(*object);
        });
        return objects;
    }

    /// Lets go of every object and hands them over, in no particular order.
    std::vector<std::shared_ptr<Object>> takeAll() {
        std::vector<std::shared_ptr<Object>> objects;
        objects.reserve(_count);
        for (Slot& slot : _slots) {
            if (slot.second) objects.push_back(std::move(slot.second));
        }
        clear();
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

    static decltype(auto) _idOf(const Object& object) { return std::invoke(idOf, object); }

    static bool _isCrowded(std::size_t count, std::size_t slotCount) {
        return count * kFullDenominator > slotCount * kFullNumerator;
    }

    [[nodiscard]] std::size_t _home(std::string_view id) const {
        return std::hash<std::string_view>{}(id) & (_slots.size() - 1);
    }
    [[nodiscard]] std::size_t _next(std::size_t at) const { return (at + 1) & (_slots.size() - 1); }

    [[nodiscard]] std::vector<std::shared_ptr<Object>> _held() const {
        std::vector<std::shared_ptr<Object>> objects;
        objects.reserve(_count);
        for (const Slot& slot : _slots) {
            if (slot.second) objects.push_back(slot.second);
        }
        return objects;
    }

    const std::shared_ptr<Object>& _place(std::shared_ptr<Object> object) {
        std::size_t at = _home(_idOf(*object));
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

}  // namespace zarvo::base::container
