#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/geometry/serialization/ShapeDataBase.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::serialization::xgm {

/// A tile's labels, by label style collection.
using LabelTable = std::map<std::string, std::shared_ptr<label::Labels>>;

/// What all kinds of tile share. Their shape holds the kind's own meshes and then one per label
/// container; a mesh's name decides which sub-layer draws it.
class TileShapeData : public ShapeDataBase {
public:
    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> toShape(
        scene::ISceneManager* sceneManager, graphics::device::IGraphicsDevice* device,
        IGeometryManager* geometryManager) const final;

    scene::TileKey tileKey;
    /// Shared with every shape that is made.
    LabelTable labels;

protected:
    virtual void _addMeshes(scene::node::shape::IShape& shape, view::IRenderView& view) const = 0;

    /// Half the tile's width in its own coordinate units.
    [[nodiscard]] double _getMeshScale(const view::IRenderView& view) const;
};

}  // namespace zarvo::geometry::serialization::xgm
