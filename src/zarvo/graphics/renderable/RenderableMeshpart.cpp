/*
 * Forwards requests for buffers and transform to the mesh, so the part follows whatever the mesh
 * currently returns.
 */
#include "zarvo/graphics/renderable/RenderableMeshpart.h"

#include "zarvo/graphics/renderable/IMeshBuffers.h"

namespace zarvo::graphics::renderable {

void RenderableMeshpart::setMesh(const IMeshBuffers* mesh) {
    // Not owned: the mesh must outlive its use here, and after a null the getters below must not
    // be called.
    _mesh = mesh;
}

const std::shared_ptr<buffer::IVertexBuffer>& RenderableMeshpart::getVertexBuffer(
    buffer::VertexSemantic semantic) const {
    return _mesh->getVertices(semantic);
}

const std::shared_ptr<buffer::IIndexBuffer>& RenderableMeshpart::getIndexBuffer() const {
    return _mesh->getIndices();
}

const Matrix4d& RenderableMeshpart::getModelTransform() const {
    return _mesh->getModelTransform();
}

}  // namespace zarvo::graphics::renderable
