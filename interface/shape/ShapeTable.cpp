/*
 * Stores shapes densely in _shapes and finds them through _slots, a hash index with linear probing
 * whose entries hold a place in _shapes and a hash. Insertion appends, while erasure fills the gap
 * with the last shape, so places change and the order is not kept. Both must update index and list
 * together.
 */
#include "interface/shape/ShapeTable.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zarvo::openapi {
namespace {

/// The index fills at most four of every five slots, which keeps searches short.
constexpr std::size_t kMostFilled = 4;
constexpr std::size_t kOfSlots = 5;
// Slot counts start at 8 and only double, so they stay powers of two, which masking with size - 1
// relies on.
constexpr std::size_t kFewestSlots = 8;

std::uint32_t hashOf(std::string_view shapeID) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(shapeID));
}

bool isCrowded(std::size_t count, std::size_t slots) {
    // With 8 slots, 6 shapes fit (30 <= 32) and a seventh is too many (35 > 32).
    return count * kOfSlots > slots * kMostFilled;
}

}  // namespace

std::size_t ShapeTable::_slotOf(std::string_view shapeID, std::uint32_t hash) const {
    // The index always keeps an empty slot, so the search ends.
    for (std::size_t slot = hash & (_slots.size() - 1);; slot = _next(slot)) {
        const Slot& entry = _slots[slot];
        // An empty slot means the ID is absent and is also where it would be inserted.
        if (entry.place == kEmpty) return slot;
        if (entry.hash == hash && _shapes[entry.place]->shapeID() == shapeID) return slot;
    }
}

const std::shared_ptr<Shape>* ShapeTable::find(std::string_view shapeID) const {
    if (_slots.empty()) return nullptr;
    const Slot& entry = _slots[_slotOf(shapeID, hashOf(shapeID))];
    return entry.place == kEmpty ? nullptr : &_shapes[entry.place];
}

void ShapeTable::insert(std::shared_ptr<Shape> shape) {
    // Growth moves entries, so it must come before the slot is looked up. The ID must not be in
    // the table yet.
    _growFor(_shapes.size() + 1);
    const std::uint32_t hash = hashOf(shape->shapeID());
    _slots[_slotOf(shape->shapeID(), hash)] = {static_cast<std::uint32_t>(_shapes.size()), hash};
    _shapes.push_back(std::move(shape));
}

void ShapeTable::erase(std::string_view shapeID) {
    if (_slots.empty()) return;
    const std::size_t slot = _slotOf(shapeID, hashOf(shapeID));
    const std::uint32_t place = _slots[slot].place;
    if (place == kEmpty) return;
    _vacate(slot);

    // The last shape takes the place of the erased one, which goes once the table is whole again.
    std::shared_ptr<Shape> erased = std::move(_shapes[place]);
    const auto last = static_cast<std::uint32_t>(_shapes.size() - 1);
    if (place != last) {
        const std::uint32_t hash = hashOf(_shapes[last]->shapeID());
        std::size_t moved = hash & (_slots.size() - 1);
        // Erasing B from A, B, C, D moves D from place 3 to 1, so D's entry, found by its old
        // place, must change too.
        while (_slots[moved].place != last) {
            moved = _next(moved);
        }
        _slots[moved].place = place;
        _shapes[place] = std::move(_shapes[last]);
    }
    _shapes.pop_back();
}

void ShapeTable::_vacate(std::size_t slot) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = _next(hole); _slots[next].place != kEmpty; next = _next(next)) {
        // An entry may fill the hole unless its search starts after the hole.
        const std::size_t start = _slots[next].hash & mask;
        // With 8 slots, a hole at 7 and an entry at 0 whose search starts at 7, both distances are
        // 1 and it moves. Had its search started at 0, its distance would be 0 and it would stay.
        if (((next - start) & mask) >= ((next - hole) & mask)) {
            _slots[hole] = _slots[next];
            hole = next;
        }
    }
    _slots[hole] = Slot{};
}

void ShapeTable::reserve(std::size_t more) {
    const std::size_t count = _shapes.size() + more;
    // At least doubling the capacity keeps many small reservations from copying the list each
    // time.
    if (count > _shapes.capacity()) _shapes.reserve(std::max(count, 2 * _shapes.capacity()));
    _growFor(count);
}

void ShapeTable::_growFor(std::size_t count) {
    if (!_slots.empty() && !isCrowded(count, _slots.size())) return;
    std::size_t slots = std::max(kFewestSlots, _slots.size());
    while (isCrowded(count, slots)) {
        slots *= 2;
    }
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(slots));
    for (const Slot& entry : old) {
        if (entry.place == kEmpty) continue;
        // The stored hash places the entry again without reading any ID.
        std::size_t slot = entry.hash & (slots - 1);
        while (_slots[slot].place != kEmpty) {
            slot = _next(slot);
        }
        _slots[slot] = entry;
    }
}

std::vector<std::shared_ptr<Shape>> ShapeTable::takeAll() {
    // Without slots the table is back in its initial state, which find and erase test for.
    _slots = {};
    return std::exchange(_shapes, {});
}

}  // namespace zarvo::openapi
