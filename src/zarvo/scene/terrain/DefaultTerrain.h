#pragma once

#include <memory>

#include "zarvo/scene/terrain/TerrainBase.h"

namespace zarvo::scene::terrain {

/// Stands in until a view's configuration brings the real terrain.
class DefaultTerrain final : public TerrainBase {
public:
    void initialize() override;
    void update() override {}
    bool hasHeight() const override { return false; }
    std::shared_ptr<ITileSystem> getTileSystem() const override { return _tileSystem; }

private:
    std::shared_ptr<ITileSystem> _tileSystem;
};

}  // namespace zarvo::scene::terrain
