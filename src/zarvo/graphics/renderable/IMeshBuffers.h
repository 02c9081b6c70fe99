#pragma once

#include <memory>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"
#include "zarvo/math/Forward.h"

namespace zarvo::graphics::renderable {

/// What a mesh part draws a range of: the buffers of its mesh and the mesh's model transform. The
/// mesh owns its parts and outlives them.
class IMeshBuffers {
public:
    virtual ~IMeshBuffers() = default;

    /// The buffer that carries the attribute; empty if none does.
    [[nodiscard]] virtual const std::shared_ptr<buffer::IVertexBuffer>& getVertices(
        buffer::VertexSemantic semantic) const = 0;
    [[nodiscard]] virtual const std::shared_ptr<buffer::IIndexBuffer>& getIndices() const = 0;
    [[nodiscard]] virtual const Matrix4d& getModelTransform() const = 0;
};

}  // namespace zarvo::graphics::renderable
