/*
 * Takes over the shared pointers to the transform and buffers, then sets the draw to cover the
 * whole index buffer.
 */
#include "zarvo/graphics/renderable/RenderableCustomMesh.h"

#include <utility>

#include "zarvo/graphics/buffer/IIndexBuffer.h"

namespace zarvo::graphics::renderable {

RenderableCustomMesh::RenderableCustomMesh(std::shared_ptr<const Matrix4d> modelTransform,
                                           std::shared_ptr<buffer::IVertexBuffer> vertices,
                                           std::shared_ptr<buffer::IIndexBuffer> indices)
    : _modelTransform(std::move(modelTransform)),
      _vertices(std::move(vertices)),
      _indices(std::move(indices)) {
    // Reads the member because the parameter of similar name is null after the move. The index
    // buffer must not be null.
    setIndexLength(_indices->getCount());
}

}  // namespace zarvo::graphics::renderable
