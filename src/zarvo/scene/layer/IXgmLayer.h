#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "zarvo/scene/layer/ILayer.h"

namespace zarvo::scene::layer {

enum class XgmType : std::int32_t { Geometry = 0, Label = 1 };

/// Draws those meshes of its parent's tiles that are named after it.
class IXgmSubLayer : public ILayer {
public:
    [[nodiscard]] virtual XgmType getXgmType() const = 0;
    virtual void addMesh(const TileKey& key, const node::shape::IShape& shape,
                         const std::shared_ptr<mesh::IMesh>& mesh) = 0;
    /// Forgets every mesh of the shape.
    virtual void removeMesh(const TileKey& key, const node::shape::IShape& shape) = 0;
};

/// Holds tiles whose meshes are of different kinds, and leaves each kind to a sub-layer.
class IXgmLayer : public ILayer {
public:
    /// By id; not owned.
    using SubLayerTable = std::map<std::string, IXgmSubLayer*>;

    /// Gives the sub-layer this layer's level range, and the meshes of the tiles added from now on.
    /// An id that is taken keeps its first sub-layer.
    virtual void addSubLayer(IXgmSubLayer& subLayer) = 0;
    virtual void removeSubLayer(const std::string& id) = 0;
    [[nodiscard]] virtual const SubLayerTable& getSubLayerTable() const = 0;
    /// Of the geometry sub-layer that was added last.
    [[nodiscard]] virtual const std::string& getLastVectorSubLayerId() const = 0;
};

}  // namespace zarvo::scene::layer
