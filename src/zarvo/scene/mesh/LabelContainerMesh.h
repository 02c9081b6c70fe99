/*
 * Lets a set of labels sit in a shape's list of meshes by answering the mesh interface with
 * nothing. Getters return empty lists, null pointers or zero, and setters discard what they are
 * given, while the labels themselves are handled by LabelsContainerBase. Code that walks meshes
 * therefore has to cope with missing buffers and a missing model.
 */
#pragma once

#include <memory>

#include "zarvo/scene/LabelsContainerBase.h"
#include "zarvo/scene/mesh/MeshBase.h"

namespace zarvo::scene::mesh {

/// The labels of a geometry tile, as a mesh among its others. It has no geometry of its own.
class LabelContainerMesh final : public MeshBase, public LabelsContainerBase {
public:
    using LabelsContainerBase::LabelsContainerBase;

    // No renderable comes from here, so the labels do not reach the collector by this way.
    void extractRenderable(traverser::IShapeCollector&) const override {}
    void updateTransform() override {}
    // Unlike Mesh, which counts as visible when it has no model.
    bool isInFrustum(const Frustumd&) const override { return false; }

    // The getters return references, so the empty value has to outlive the call; a temporary would
    // dangle.
    const Chunks& getChunks() const override { return _Empty<Chunks>(); }
    void setChunks(const Chunks&) override {}
    void addChunk(const std::shared_ptr<physics::chunk::IChunk>&) override {}
    int getChunkCount() const override { return 0; }
    void setChunkMaxCount(int) override {}

    const Renderables& getRenderables() const override { return _Empty<Renderables>(); }
    void setRenderables(const Renderables&) override {}
    // The renderable is not kept, and its mesh is not set either.
    void addRenderable(const std::shared_ptr<graphics::renderable::IRenderable>&) override {}
    int getRenderableCount() const override { return 0; }
    void setRenderableMaxCount(int) override {}

    const std::shared_ptr<graphics::buffer::IVertexBuffer>& getVertices(
        graphics::buffer::VertexSemantic) const override {
        // Null for every semantic, the same answer that Mesh gives for one it does not hold.
        return _Empty<std::shared_ptr<graphics::buffer::IVertexBuffer>>();
    }
    void setVertices(const std::shared_ptr<graphics::buffer::IVertexBuffer>&) override {}

    const std::shared_ptr<graphics::buffer::IIndexBuffer>& getIndices() const override {
        return _Empty<std::shared_ptr<graphics::buffer::IIndexBuffer>>();
    }
    void setIndices(const std::shared_ptr<graphics::buffer::IIndexBuffer>&) override {}

    const std::shared_ptr<physics::IPhysicsModel>& getPhysicsModel() const override {
        // An animator that measures the first mesh's model finds none here and leaves the shape
        // alone.
        return _Empty<std::shared_ptr<physics::IPhysicsModel>>();
    }
    void setPhysicsModel(const std::shared_ptr<physics::IPhysicsModel>&) override {}

    /// Drops the name and keeps the labels.
    void reset() override { setName({}); }
};

}  // namespace zarvo::scene::mesh
