#pragma once

#include <cstddef>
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

}  // namespace zarvo::geometry::style
