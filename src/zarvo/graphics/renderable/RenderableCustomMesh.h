#pragma once

#include "zarvo/graphics/renderable/RenderableBase.h"

namespace zarvo::graphics::renderable {

/// A renderable outside the scene, which holds its own buffers. It starts out drawing all of
/// `indices` as triangles, and follows later changes to `modelTransform`.
class RenderableCustomMesh final : public RenderableBase {
public:
    RenderableCustomMesh(std::shared_ptr<const Matrix4d> modelTransform,
                         std::shared_ptr<buffer::IVertexBuffer> vertices,
                         std::shared_ptr<buffer::IIndexBuffer> indices);

    void setMesh(const IMeshBuffers*) override {}
    [[nodiscard]] const IMeshBuffers* getMesh() const override { return nullptr; }

    [[nodiscard]] const std::shared_ptr<buffer::IVertexBuffer>& getVertexBuffer(
        buffer::VertexSemantic) const override {
        return _vertices;
    }
    [[nodiscard]] const std::shared_ptr<buffer::IIndexBuffer>& getIndexBuffer() const override {
        return _indices;
    }
    [[nodiscard]] const Matrix4d& getModelTransform() const override { return *_modelTransform; }

private:
    std::shared_ptr<const Matrix4d> _modelTransform;
    std::shared_ptr<buffer::IVertexBuffer> _vertices;
    std::shared_ptr<buffer::IIndexBuffer> _indices;
};

}  // namespace zarvo::graphics::renderable
