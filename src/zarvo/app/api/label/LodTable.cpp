/*
 * Sorts labels into tiles of nested levels, where the finest level lists them all and each coarser
 * one a thinned choice. A full build works upwards level by level, while adding and removing edit
 * drafts of just the tiles on each label's way to the coarsest level. Tiles hold pointers into the
 * entry map, whose elements stay in place as it grows, so the lock is needed only while finished
 * tiles are put in.
 */
#include "zarvo/app/api/label/LodTable.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

namespace zarvo::app::api::label {
namespace {

using scene::TileKey;

// Tile {5, 7, 10} has the parent {4, 3, 5}. The parent of a level 0 tile has level -1, which ends
// the walks in add and remove.
TileKey parentOf(const TileKey& key) {
    return {key.level - 1, key.row / 2, key.column / 2};
}

void sortByRank(std::vector<const LodTable::Entry*>& tile) {
    std::ranges::stable_sort(tile, std::greater{}, &LodTable::Entry::rank);
}

}  // namespace

void LodTable::build(const std::vector<Entry>& entries, const std::vector<float>& spacings) {
    Entries stored(entries.size());
    Tiles level;
    for (const Entry& entry : entries) {
        level[entry.key].push_back(&(stored[entry.label] = entry));
    }

    // A level is cut only after it has passed its labels up.
    Tiles tiles;
    for (auto spacing = spacings.rbegin(); spacing != spacings.rend(); ++spacing) {
        Tiles coarser = _thin(level, *spacing);
        tiles.merge(std::exchange(level, std::move(coarser)));
    }
    tiles.merge(level);
    for (auto& [key, tile] : tiles) {
        if (std::cmp_less(key.level, spacings.size())) _cut(tile);
    }

    // The guard goes out of scope before tiles and stored do, so the old contents are freed
    // without holding up the reader.
    const std::lock_guard guard(_lock);
    _tiles.swap(tiles);
    _entries.swap(stored);
}

auto LodTable::_thin(Tiles& level, float spacing) const -> Tiles {
    // With a limit of 128 a tile passes up at most 64 labels. Four children can then bring 256,
    // which build cuts to 128 after the level has been thinned in turn.
    const std::size_t share = std::max<std::size_t>(_tileLimit / 2, 1);
    Tiles coarser;
    Tile kept;
    for (auto& [key, tile] : level) {
        sortByRank(tile);
        kept.clear();
        for (const Entry* entry : tile) {
            const auto isApart = [&](const Entry* better) {
                return better->position.distanceSquared(entry->position) > spacing;
            };
            // With a spacing of 25 and ranks 9, 7 and 5 at x = 0, 3 and 10, the second is dropped
            // (9 <= 25) and the third kept (100 > 25). Only labels of one child tile are compared,
            // so neighbours from two children may stand closer.
            if (std::ranges::all_of(kept, isApart)) kept.push_back(entry);
            if (kept.size() == share) break;
        }
        Tile& parent = coarser[parentOf(key)];
        parent.insert(parent.end(), kept.begin(), kept.end());
    }
    return coarser;
}

void LodTable::_cut(Tile& tile) const {
    if (tile.size() <= _tileLimit) return;
    sortByRank(tile);
    tile.resize(_tileLimit);
    tile.shrink_to_fit();
}

void LodTable::add(const std::vector<Entry>& entries, const std::vector<float>& spacings) {
    if (entries.empty()) return;
    // The better ones first, so that of a batch the same ones stand as when added one by one.
    std::vector<const Entry*> arriving;
    arriving.reserve(entries.size());
    for (const Entry& entry : entries) {
        arriving.push_back(&(_entries[entry.label] = entry));
    }
    sortByRank(arriving);

    Tiles drafts;
    for (const Entry* entry : arriving) {
        _draft(drafts, entry->key).push_back(entry);
        // A level without a spacing gets -1, which no squared distance can reach, so there only
        // the limit keeps a label out.
        for (TileKey key = parentOf(entry->key); key.level >= 0; key = parentOf(key)) {
            // A label too close to a better one at a level is so at every coarser one too.
            const float spacing =
                std::cmp_less(key.level, spacings.size()) ? spacings[key.level] : -1.0F;
            if (!_enter(_draft(drafts, key), entry, spacing)) break;
        }
    }
    _commit(std::move(drafts));
}

bool LodTable::_enter(Tile& tile, const Entry* entry, float spacing) const {
    const auto isClose = [&](const Entry* other) {
        return other->position.distanceSquared(entry->position) <= spacing;
    };
    const auto isAsGood = [&](const Entry* other) { return other->rank >= entry->rank; };
    if (std::ranges::any_of(
            tile, [&](const Entry* other) { return isClose(other) && isAsGood(other); })) {
        return false;
    }
    // After the check above, whatever is still close ranks lower. The new label goes in last, and
    // the stable sort in _cut therefore lets it lose a tie at the limit.
    std::erase_if(tile, isClose);
    tile.push_back(entry);
    _cut(tile);
    // One that the limit cut out goes no coarser either.
    return std::ranges::find(tile, entry) != tile.end();
}

void LodTable::remove(const std::vector<PointLabel*>& labels) {
    Tiles drafts;
    std::unordered_set<const Entry*> leaving;
    for (const PointLabel* label : labels) {
        const auto found = _entries.find(label);
        if (found == _entries.end()) continue;
        leaving.insert(&found->second);
        for (TileKey key = found->second.key; key.level >= 0; key = parentOf(key)) {
            _draft(drafts, key);
        }
    }
    for (auto& [key, tile] : drafts) {
        std::erase_if(tile, [&](const Entry* entry) { return leaving.contains(entry); });
    }
    _commit(std::move(drafts));

    // The entries go only after the commit, as the reader could still follow the old tiles'
    // pointers to them until then.
    for (const PointLabel* label : labels) {
        _entries.erase(label);
    }
}

auto LodTable::_draft(Tiles& drafts, const TileKey& key) const -> Tile& {
    const auto [draft, isNew] = drafts.try_emplace(key);
    if (isNew) {
        if (const auto tile = _tiles.find(key); tile != _tiles.end()) draft->second = tile->second;
    }
    return draft->second;
}

void LodTable::_commit(Tiles drafts) {
    const std::lock_guard guard(_lock);
    for (auto& [key, tile] : drafts) {
        if (tile.empty()) {
            _tiles.erase(key);
        } else {
            // The swap leaves the old list in the draft, which is freed after the lock is
            // released.
            _tiles[key].swap(tile);
        }
    }
}

}  // namespace zarvo::app::api::label
