#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::app::api::label {

class PointLabel;

/// Which labels each tile of each level shows. The finest level keeps every label, and a tile of
/// any other only its best.
///
/// One thread at a time changes it, while the frame thread reads. A change is worked out on copies
/// of the tiles it touches, so the reader only waits for those to be swapped in.
class LodTable {
public:
    /// A label as it was when it was added. The table never looks at the label itself.
    struct Entry {
        PointLabel* label = nullptr;
        std::int64_t rank = 0;
        Vector3d position{};
        /// Its tile at the finest level.
        scene::TileKey key{};
    };

    explicit LodTable(std::size_t tileLimit) : _tileLimit(tileLimit) {}

    /// Replaces the contents. `spacings` holds, for each level above the finest, the squared
    /// distance that a label must keep from the better ones of its tile to reach that level.
    void build(const std::vector<Entry>& entries, const std::vector<float>& spacings);
    /// Enters the labels at the finest level, and at each coarser one where no label of their tile
    /// that ranks as high stands within the spacing; there they push out those that rank lower.
    void add(const std::vector<Entry>& entries, const std::vector<float>& spacings);
    /// The labels that they crowded out do not come back.
    void remove(const std::vector<PointLabel*>& labels);
    void clear() { build({}, {}); }
    /// For the thread that changes it.
    [[nodiscard]] bool isEmpty() const { return _entries.empty(); }

    void forEachLabel(const scene::TileKey& key, const auto& action) const {
        const std::lock_guard guard(_lock);
        const auto tile = _tiles.find(key);
        if (tile == _tiles.end()) return;
        for (const Entry* entry : tile->second) {
            action(entry->label);
        }
    }

private:
    using Tile = std::vector<const Entry*>;
    using Tiles = std::map<scene::TileKey, Tile>;
    using Entries = std::unordered_map<const PointLabel*, Entry>;

    /// The next coarser level.
    [[nodiscard]] Tiles _thin(Tiles& level, float spacing) const;
    void _cut(Tile& tile) const;
    /// Enters the label in the tile, unless one that ranks as high stands within the spacing or
    /// the limit cuts it out; false if it is not there.
    bool _enter(Tile& tile, const Entry* entry, float spacing) const;
    /// The tile's copy in `drafts`, made on first use.
    Tile& _draft(Tiles& drafts, const scene::TileKey& key) const;
    void _commit(Tiles drafts);

    const std::size_t _tileLimit;
    Entries _entries;
    Tiles _tiles;
    mutable base::concurrency::Spinlock _lock;
};

}  // namespace zarvo::app::api::label
