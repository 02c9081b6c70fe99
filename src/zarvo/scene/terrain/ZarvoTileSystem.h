#pragma once

#include <string>

#include "zarvo/scene/terrain/TileTreeSystem.h"

namespace zarvo::scene::terrain {

/// One quadtree over a square world that is centred on (0, 0); rows count from the top. Keys and
/// positions agree when the option's origin is half the root size in both x and y.
class ZarvoTileSystem final : public TileTreeSystem {
public:
    using TileTreeSystem::TileTreeSystem;

    /// Such as "3/".
    [[nodiscard]] static std::string GetLevelString(int level);

    int getRow(int level, double y) const override;
    int getColumn(int level, double x) const override;
    Vector3d getTileCenter(const TileKey& key) const override;
    TileKey getChildKey(const TileKey& parent, bool right, bool upper) const override;

    using TileTreeSystem::toString;
    /// Level, column and row.
    std::string toString(const TileKey& key) const override;

private:
    void _makeRoots() override;
};

}  // namespace zarvo::scene::terrain
