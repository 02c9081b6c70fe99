#pragma once

#include "zarvo/scene/node/DummyNodeBase.h"
#include "zarvo/scene/node/shape/ShapeBase.h"

namespace zarvo::scene::node::shape {

/// A shape without transform or meshes, for content that only has to stand in a layer.
class DummyShape : public ShapeBase<DummyNodeBase<IShape>> {
public:
    bool extractScene(traverser::IShapeCollector&) override { return false; }
    void addMesh(const std::shared_ptr<mesh::IMesh>&) override {}

    const Meshes& getMeshes() const override {
        static const Meshes none;
        return none;
    }
};

}  // namespace zarvo::scene::node::shape
