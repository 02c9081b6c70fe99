#pragma once

#include <memory>
#include <vector>

#include "zarvo/graphics/SmallVector.h"
#include "zarvo/scene/mesh/MeshBase.h"

namespace zarvo::scene::mesh {

/// The ordinary mesh. Without a physics model it has no bound, and is never culled or picked.
class Mesh final : public MeshBase {
public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() override;

    void extractRenderable(traverser::IShapeCollector& collector) const override;
    void updateTransform() override;
    bool isInFrustum(const Frustumd& frustum) const override;

    const Chunks& getChunks() const override {
        return _picking ? _picking->chunks : _Empty<Chunks>();
    }
    void setChunks(const Chunks& chunks) override;
    void addChunk(const std::shared_ptr<physics::chunk::IChunk>& chunk) override;
    int getChunkCount() const override { return _picking ? _picking->chunkCount : 0; }
    void setChunkMaxCount(int count) override;

    const Renderables& getRenderables() const override { return _renderables; }
    void setRenderables(const Renderables& renderables) override;
    void addRenderable(
        const std::shared_ptr<graphics::renderable::IRenderable>& renderable) override;
    int getRenderableCount() const override { return _renderableCount; }
    void setRenderableMaxCount(int count) override;

    const std::shared_ptr<graphics::buffer::IVertexBuffer>& getVertices(
        graphics::buffer::VertexSemantic semantic) const override;
    void setVertices(const std::shared_ptr<graphics::buffer::IVertexBuffer>& vertices) override;
    const std::shared_ptr<graphics::buffer::IIndexBuffer>& getIndices() const override {
        return _indices;
    }
    void setIndices(const std::shared_ptr<graphics::buffer::IIndexBuffer>& indices) override {
        _indices = indices;
    }

    const std::shared_ptr<physics::IPhysicsModel>& getPhysicsModel() const override {
        return _picking ? _picking->physicsModel
                        : _Empty<std::shared_ptr<physics::IPhysicsModel>>();
    }
    void setPhysicsModel(const std::shared_ptr<physics::IPhysicsModel>& model) override;

    /// Keeps the shape and the name.
    void reset() override;

private:
    /// What picks and culls the mesh; a host's shapes have none of it.
    struct Picking {
        std::shared_ptr<physics::IPhysicsModel> physicsModel;
        Chunks chunks;
        int chunkCount = 0;
    };

    Picking& _ensurePicking();

    /// In the order they were set; each answers for the semantics of its layout that no later one
    /// holds.
    graphics::SmallVector<std::shared_ptr<graphics::buffer::IVertexBuffer>, 1> _vertices;
    std::shared_ptr<graphics::buffer::IIndexBuffer> _indices;
    Renderables _renderables;
    /// Null until a chunk or a physics model is set.
    std::unique_ptr<Picking> _picking;
    int _renderableCount = 0;
};

}  // namespace zarvo::scene::mesh
