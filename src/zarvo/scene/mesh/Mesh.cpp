#include "zarvo/scene/mesh/Mesh.h"

#include <algorithm>

#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::scene::mesh {

namespace {

using graphics::buffer::IVertexBuffer;

int sizeOf(const auto& parts) {
    return static_cast<int>(parts.size());
}

void attach(const auto& parts, IMesh* mesh) {
    for (const auto& part : parts) {
        part->setMesh(mesh);
    }
}

/// Collectors and hit lists may hold a part for longer than its mesh lives.
void detach(const auto& parts, const IMesh* mesh) {
    for (const auto& part : parts) {
        if (part->getMesh() == mesh) part->setMesh(nullptr);
    }
}

}  // namespace

Mesh::~Mesh() {
    reset();
}

void Mesh::extractRenderable(traverser::IShapeCollector& collector) const {
    for (const auto& renderable : _renderables) {
        collector.addRenderable(renderable);
    }
}

void Mesh::updateTransform() {
    if (_physicsModel) _physicsModel->updateModelBound();
}

bool Mesh::isInFrustum(const Frustumd& frustum) const {
    return !_physicsModel || _physicsModel->getBound()->isInFrustum(frustum);
}

void Mesh::setChunks(const Chunks& chunks) {
    detach(_chunks, this);
    _chunks = chunks;
    attach(_chunks, this);
    _chunkCount = sizeOf(_chunks);
}

void Mesh::addChunk(const std::shared_ptr<physics::chunk::IChunk>& chunk) {
    chunk->setMesh(this);
    _chunks.push_back(chunk);
    _chunkCount = sizeOf(_chunks);
}

void Mesh::setChunkMaxCount(int count) {
    _chunkCount = std::clamp(count, 0, sizeOf(_chunks));
}

void Mesh::setRenderables(const Renderables& renderables) {
    detach(_renderables, this);
    _renderables = renderables;
    attach(_renderables, this);
    _renderableCount = sizeOf(_renderables);
}

void Mesh::addRenderable(const std::shared_ptr<graphics::renderable::IRenderable>& renderable) {
    renderable->setMesh(this);
    _renderables.push_back(renderable);
    _renderableCount = sizeOf(_renderables);
}

void Mesh::setRenderableMaxCount(int count) {
    _renderableCount = std::clamp(count, 0, sizeOf(_renderables));
}

const std::shared_ptr<IVertexBuffer>& Mesh::getVertices(
    graphics::buffer::VertexSemantic semantic) const {
    const auto* vertices = _vertices.find(semantic);
    return vertices ? *vertices : _Empty<std::shared_ptr<IVertexBuffer>>();
}

void Mesh::setVertices(const std::shared_ptr<IVertexBuffer>& vertices) {
    // The argument may refer into the table that is about to change.
    const auto buffer = vertices;  // NOLINT(performance-unnecessary-copy-initialization)
    const auto& attributes = buffer->getVertexComponent()->getVertexAttributes();
    // Many meshes are small, and the table would otherwise grow to twice what it holds.
    _vertices.reserve(_vertices.size() + attributes.size());
    for (const auto& attribute : attributes) {
        _vertices.set(attribute.semantic, buffer);
    }
}

void Mesh::setPhysicsModel(const std::shared_ptr<physics::IPhysicsModel>& model) {
    _physicsModel = model;
    if (_physicsModel) _physicsModel->setMesh(this);
}

void Mesh::reset() {
    _physicsModel.reset();
    _indices.reset();
    _vertices.clear();
    setRenderables({});
    setChunks({});
}

}  // namespace zarvo::scene::mesh
