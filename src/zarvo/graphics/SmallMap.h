#pragma once

#include <algorithm>
#include <utility>

#include "zarvo/graphics/SmallVector.h"

namespace zarvo::graphics {

/// A map for a handful of entries, ordered by key, the first `InlineCount` of them held inside it
/// and the rest in one allocation. Every renderable carries a few of these and the passes search
/// them for each draw, where a scan beats a tree or a hash.
template <typename Key, typename Value, std::size_t InlineCount = 1>
class SmallMap {
public:
    using Entry = std::pair<Key, Value>;

    /// The value of `key`, or null. Valid until the map next gains or loses an entry.
    [[nodiscard]] const Value* find(Key key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    [[nodiscard]] bool contains(Key key) const { return find(key) != nullptr; }

    /// Stores or replaces the value of `key`.
    void set(Key key, Value value) {
        const auto place = std::ranges::lower_bound(_entries, key, {}, &Entry::first);
        if (place != _entries.end() && place->first == key) {
            place->second = std::move(value);
        } else {
            _entries.emplace(place, key, std::move(value));
        }
    }

    void erase(Key key) {
        erase_if(_entries, [key](const Entry& entry) { return entry.first == key; });
    }

    void clear() { _entries.clear(); }
    /// Room for `count` entries in all, so that adding up to that many takes no more than one
    /// allocation of just that size.
    void reserve(std::size_t count) { _entries.reserve(count); }

    [[nodiscard]] bool empty() const { return _entries.empty(); }
    [[nodiscard]] std::size_t size() const { return _entries.size(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

private:
    SmallVector<Entry, InlineCount> _entries;
};

}  // namespace zarvo::graphics
