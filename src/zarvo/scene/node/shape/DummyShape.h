#pragma once

#include "zarvo/scene/node/DummyNodeBase.h"
#include "zarvo/scene/node/shape/ShapeBase.h"

namespace zarvo::scene::node::shape {

/// A shape without transform or meshes, for content that only has to stand in a layer.
class DummyShape : public ShapeBase<DummyNodeBase<IShape>> {
public:
    bool extractScene(traverser::IShapeCollector&) override { return false; }
    void addMesh(const std::shared_ptr<mesh::IMesh>&) override {}

    /// Takes no meshes either.
    virtual void setMeshes(const Meshes&) {}

    const Meshes& getMeshes() const override { return _GetMeshes(); }

protected:
    /// The one empty list that every dummy shape answers with.
    static const Meshes& _GetMeshes() {
        static const Meshes none;
        return none;
    }
};

}  // namespace zarvo::scene::node::shape
