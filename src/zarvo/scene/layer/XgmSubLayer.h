#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "zarvo/scene/layer/Layer.h"

namespace zarvo::scene::layer {

/// Draws its meshes of the tiles that its parent found visible earlier in the frame. It holds no
/// tiles of its own, and either of the two may outlive the other.
class XgmSubLayer : public Layer<IXgmSubLayer> {
public:
    explicit XgmSubLayer(const std::shared_ptr<IXgmLayer>& parent);
    ~XgmSubLayer() override;

    /// Null once the parent is gone.
    [[nodiscard]] std::shared_ptr<IXgmLayer> getXgmLayer() const { return _parent.lock(); }
    XgmType getXgmType() const override { return XgmType::Geometry; }

    void addMesh(const TileKey& key, const IShape& shape,
                 const std::shared_ptr<mesh::IMesh>& mesh) override;
    void removeMesh(const TileKey& key, const IShape& shape) override;
    void addShape(const TileKey&, const std::shared_ptr<IShape>&) override {}
    void removeShape(const TileKey&) override {}

    /// Goes by the sub-layer's visibility and the parent's minimum level, enabled or not.
    void extractVisibleShape(CollectorTable& collectors) override;
    void extractVisibleShape(traverser::IShapeCollector& collector) override;
    void release() override;

private:
    std::weak_ptr<IXgmLayer> _parent;
    std::unordered_map<const IShape*, std::vector<std::shared_ptr<mesh::IMesh>>> _meshes;
};

/// A sub-layer of ground meshes with heights, which it tells the tile nodes for culling.
class RasterMeshSubLayer final : public XgmSubLayer {
public:
    using XgmSubLayer::XgmSubLayer;

    void addMesh(const TileKey& key, const IShape& shape,
                 const std::shared_ptr<mesh::IMesh>& mesh) override;
};

}  // namespace zarvo::scene::layer
