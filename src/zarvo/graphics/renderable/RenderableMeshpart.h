#pragma once

#include "zarvo/graphics/renderable/RenderableBase.h"

namespace zarvo::graphics::renderable {

/// A range of a scene mesh, drawn with the mesh's buffers and transform. The mesh owns it, and
/// must be set before those are asked for.
class RenderableMeshpart final : public RenderableBase {
public:
    void setMesh(const IMeshBuffers* mesh) override;
    [[nodiscard]] const IMeshBuffers* getMesh() const override { return _mesh; }

    [[nodiscard]] const std::shared_ptr<buffer::IVertexBuffer>& getVertexBuffer(
        buffer::VertexSemantic semantic) const override;
    [[nodiscard]] const std::shared_ptr<buffer::IIndexBuffer>& getIndexBuffer() const override;
    [[nodiscard]] const Matrix4d& getModelTransform() const override;

private:
    const IMeshBuffers* _mesh = nullptr;
};

}  // namespace zarvo::graphics::renderable
