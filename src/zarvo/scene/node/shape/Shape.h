#pragma once

#include "zarvo/scene/node/NodeBase.h"
#include "zarvo/scene/node/shape/ShapeBase.h"

namespace zarvo::scene::node::shape {

/// The ordinary shape: a tile's geometry, a map object or a widget panel.
class Shape : public ShapeBase<NodeBase<IShape>> {
public:
    ~Shape() override;

    bool extractScene(traverser::IShapeCollector& collector) override;
    const Meshes& getMeshes() const override { return _meshes; }
    void addMesh(const std::shared_ptr<mesh::IMesh>& mesh) override;

protected:
    void _doUpdateTransform() override;

private:
    Meshes _meshes;
};

}  // namespace zarvo::scene::node::shape
