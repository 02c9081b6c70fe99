#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zarvo::geometry::style {

/// The index of the per-level entry in force at `level`: the one that starts last without starting
/// above it. The entries come from files and hosts, so their order is not relied on.
template <typename Entry>
std::optional<std::size_t> EntryAtLevel(const std::vector<Entry>& entries, int level) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::cmp_greater(entries[i].level, level)) continue;
        if (!found || entries[i].level >= entries[*found].level) found = i;
    }
    return found;
}

/// The index of the entry drawn at each level from 0 to `maxLevel`, none below the first entry's
/// level, and no levels at all without entries. Levels are laid end to end in the entries' order:
/// each entry fills the levels from its own up to the next entry's, an entry not below the next
/// fills none, and the last fills the rest. So with entries out of order the later ones move up:
/// [12, 8] leaves levels 0 to 11 to none, and draws the second entry from level 12.
template <typename Entry>
std::vector<std::optional<std::size_t>> EntriesByLevel(const std::vector<Entry>& entries,
                                                       int maxLevel) {
    std::vector<std::optional<std::size_t>> table;
    if (entries.empty() || maxLevel < 0) return table;
    const auto levels = static_cast<std::int64_t>(maxLevel) + 1;
    table.reserve(static_cast<std::size_t>(levels));
    const auto fill = [&](std::optional<std::size_t> entry, std::int64_t count) {
        count = std::min(count, levels - std::ssize(table));
        if (count > 0) table.insert(table.end(), static_cast<std::size_t>(count), entry);
    };
    fill(std::nullopt, static_cast<std::int64_t>(entries.front().level));
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        fill(i, static_cast<std::int64_t>(entries[i + 1].level) -
                    static_cast<std::int64_t>(entries[i].level));
    }
    if (static_cast<std::int64_t>(entries.back().level) <= maxLevel) {
        fill(entries.size() - 1, levels);
    }
    return table;
}

}  // namespace zarvo::geometry::style
