#include "zarvo/graphics/renderable/RenderableMeshpart.h"

#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::graphics::renderable {

void RenderableMeshpart::setMesh(const scene::mesh::IMesh* mesh) {
    _mesh = mesh;
    _updatePolygonCount();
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
