#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zarvo::geometry::style {

/// The index of the entry drawn at a level, or none below the first entry's level or without
/// entries. Levels are laid end to end in the entries' order, from the first entry's own level,
/// which may be negative: each entry fills the levels from its own up to the next entry's, an entry
/// not below the next fills none, and the last fills the rest. So with entries in order of level, a
/// level is drawn by the last entry whose level is at most it; with entries out of order the later
/// ones move up: [12, 8] leaves levels up to 11 to none, and draws the second entry from level 12.
/// Lines, polygons, waves and labels all lay their entries out by this one rule; labels alone show
/// their first entry on the levels below it.
template <typename Entry>
std::optional<std::size_t> EntryAtLevel(const std::vector<Entry>& entries, std::int64_t level) {
    if (entries.empty()) return std::nullopt;
    std::int64_t start = entries.front().level;
    if (level < start) return std::nullopt;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        start += std::max<std::int64_t>(0, static_cast<std::int64_t>(entries[i + 1].level) -
                                               static_cast<std::int64_t>(entries[i].level));
        if (level < start) return i;
    }
    return entries.size() - 1;
}

/// `EntryAtLevel` for each level from 0 to `maxLevel`; no levels at all without entries.
template <typename Entry>
std::vector<std::optional<std::size_t>> EntriesByLevel(const std::vector<Entry>& entries,
                                                       int maxLevel) {
    std::vector<std::optional<std::size_t>> table;
    if (entries.empty() || maxLevel < 0) return table;
    table.reserve(static_cast<std::size_t>(maxLevel) + 1);
    for (int level = 0; level <= maxLevel; ++level) {
        table.push_back(EntryAtLevel(entries, level));
    }
    return table;
}

}  // namespace zarvo::geometry::style
