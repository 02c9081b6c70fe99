#pragma once

#include <memory>

#include "zarvo/scene/layer/Layer.h"

namespace zarvo::scene::layer {

/// Holds model tiles, and raises the tile node under each so that the model is not culled early.
/// Its shape events do not name the tile.
class WgmLayer final : public Layer<> {
public:
    WgmLayer() { setCheckFrustum(false); }

    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;
    void removeShape(const TileKey& key) override;

private:
    void _raiseNode(const TileKey& key, const IShape& shape) const;
};

}  // namespace zarvo::scene::layer
