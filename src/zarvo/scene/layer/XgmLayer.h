#pragma once

#include <memory>
#include <string>

#include "zarvo/scene/layer/Layer.h"

namespace zarvo::scene::layer {

/// Holds xgm tiles and hands each of their meshes to the sub-layer of the mesh's name. The
/// sub-layers draw from its collector, so they must follow it in the scene. Under its own id it
/// offers only the ground plane, for picking.
class XgmLayer final : public Layer<IXgmLayer> {
public:
    XgmLayer();

    void addSubLayer(IXgmSubLayer& subLayer) override;
    void removeSubLayer(const std::string& id) override;
    const SubLayerTable& getSubLayerTable() const override { return _subLayers; }
    const std::string& getLastVectorSubLayerId() const override { return _lastVectorSubLayerId; }

    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;
    void removeShape(const TileKey& key) override;

    using Layer::extractVisibleShape;
    void extractVisibleShape(CollectorTable& collectors) override;
    void setCollisionable(bool collisionable) override;

private:
    SubLayerTable _subLayers;
    std::string _lastVectorSubLayerId;
    std::shared_ptr<traverser::IShapeCollector> _ground;
};

}  // namespace zarvo::scene::layer
