#pragma once

#include <memory>

#include "zarvo/scene/terrain/TileSystemBase.h"

namespace zarvo::scene::terrain {

/// The tile system of the placeholder terrain: no tiles, and the same empty entry for every level.
class DefaultTileSystem final : public TileSystemBase {
public:
    using TileSystemBase::TileSystemBase;

    void initialize() override {}
    void update(const std::shared_ptr<traverser::ITileTraverser>&) override {}
    void traverse(const std::shared_ptr<traverser::ITileTraverser>&) override {}
    const TileInfoPerLevel& getTileInfoPerLevel(int) const override { return _anyLevel; }

private:
    TileInfoPerLevel _anyLevel;
};

}  // namespace zarvo::scene::terrain
