#pragma once

#include <string>

#include "zarvo/scene/terrain/TileTreeSystem.h"

namespace zarvo::scene::terrain {

/// A regional grid: quadtrees whose roots, of the minimum level, cover the terrain's area with a
/// margin. Rows count upwards and columns to the right of the option's origin, and may be negative.
class NdmTileSystem final : public TileTreeSystem {
public:
    using TileTreeSystem::TileTreeSystem;

    /// Such as "L7/"; empty outside -10 to 20.
    [[nodiscard]] static std::string GetLevelString(int level);

    int getRow(int level, double y) const override;
    int getColumn(int level, double x) const override;
    Vector3d getTileCenter(const TileKey& key) const override;
    TileKey getChildKey(const TileKey& parent, bool right, bool upper) const override;

    using TileTreeSystem::toString;
    /// Such as "L7/, R5, C7", where the level is counted up from the option's base level.
    std::string toString(const TileKey& key) const override;

private:
    void _makeRoots() override;
    [[nodiscard]] Vector2d _centerOf(const TileKey& key, double side) const;
};

}  // namespace zarvo::scene::terrain
