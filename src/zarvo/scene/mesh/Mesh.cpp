/*
 * Stores a mesh's buffers, renderables and picking data, and keeps the parts' pointers back to the
 * mesh in step with its lists. Setting a list detaches the old parts before it attaches the new
 * ones, and destruction goes through reset so that no listed part is left pointing at a dead mesh.
 * Chunks and the physics model share a separate block that is allocated on first need. Vertex
 * buffers pile up by semantic, with later ones taking over from earlier ones.
 */
#include "zarvo/scene/mesh/Mesh.h"

#include <algorithm>
#include <span>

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
        // A part that has since been given to another mesh keeps its new owner.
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
    if (const auto& model = getPhysicsModel()) model->updateModelBound();
}

bool Mesh::isInFrustum(const Frustumd& frustum) const {
    const auto& model = getPhysicsModel();
    // Without a model there is no bound to test, so the mesh counts as visible.
    return !model || model->getBound()->isInFrustum(frustum);
}

void Mesh::setChunks(const Chunks& chunks) {
    // Clearing a mesh that has no picking data must not allocate any. If there is some, an empty
    // list goes on, so that the old chunks are detached.
    if (!_picking && chunks.empty()) return;
    Picking& picking = _ensurePicking();
    // Detaching comes first: a chunk that is in both lists is then attached again at the end.
    detach(picking.chunks, this);
    picking.chunks = chunks;
    attach(picking.chunks, this);
    picking.chunkCount = sizeOf(picking.chunks);
}

void Mesh::addChunk(const std::shared_ptr<physics::chunk::IChunk>& chunk) {
    chunk->setMesh(this);
    Picking& picking = _ensurePicking();
    picking.chunks.push_back(chunk);
    // Lifts an earlier limit, as the count covers the whole list again.
    picking.chunkCount = sizeOf(picking.chunks);
}

void Mesh::setChunkMaxCount(int count) {
    // With 5 chunks, 8 becomes 5 and -1 becomes 0. The list itself is not shortened.
    if (_picking) _picking->chunkCount = std::clamp(count, 0, sizeOf(_picking->chunks));
}

void Mesh::setRenderables(const Renderables& renderables) {
    // The same order as for chunks, for the sake of renderables that are in both lists.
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

namespace {

bool holds(const IVertexBuffer& buffer, graphics::buffer::VertexSemantic semantic) {
    return std::ranges::any_of(
        buffer.getVertexComponent()->getVertexAttributes(),
        [semantic](const auto& attribute) { return attribute.semantic == semantic; });
}

}  // namespace

const std::shared_ptr<IVertexBuffer>& Mesh::getVertices(
    graphics::buffer::VertexSemantic semantic) const {
    // The latest buffer that holds a semantic answers for it.
    for (auto buffer = _vertices.rbegin(); buffer != _vertices.rend(); ++buffer) {
        if (holds(**buffer, semantic)) return *buffer;
    }
    return _Empty<std::shared_ptr<IVertexBuffer>>();
}

void Mesh::setVertices(const std::shared_ptr<IVertexBuffer>& vertices) {
    // The argument may refer into the list that is about to change.
    const auto buffer = vertices;  // NOLINT(performance-unnecessary-copy-initialization)
    // Most meshes have one buffer, and the list would otherwise grow to more than it holds.
    _vertices.reserve(_vertices.size() + 1);
    _vertices.push_back(buffer);
    // A buffer goes once later ones answer for all that it holds.
    const auto answersFor = [this](std::size_t index) {
        const auto later = std::span(_vertices).subspan(index + 1);
        return std::ranges::any_of(_vertices[index]->getVertexComponent()->getVertexAttributes(),
                                   [&](const auto& attribute) {
                                       return std::ranges::none_of(later, [&](const auto& other) {
                                           return holds(*other, attribute.semantic);
                                       });
                                   });
    };
    // Starts at the last but one, so the new buffer stays. With {position, uv}, {normal} and a new
    // {position, uv}, the second is kept and the first erased. Going backwards, an erasure shifts
    // only buffers that were already checked.
    for (std::size_t index = _vertices.size() - 1; index-- > 0;) {
        if (!answersFor(index))
            _vertices.erase(_vertices.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Mesh::setPhysicsModel(const std::shared_ptr<physics::IPhysicsModel>& model) {
    // Clearing a model that was never set does not allocate picking data.
    if (!_picking && !model) return;
    Picking& picking = _ensurePicking();
    picking.physicsModel = model;
    if (model) model->setMesh(this);
}

// Called where there is something to store; the other methods test `_picking` themselves, so a
// mesh that is only drawn does without the block.
Mesh::Picking& Mesh::_ensurePicking() {
    if (!_picking) _picking = std::make_unique<Picking>();
    return *_picking;
}

void Mesh::reset() {
    // The model goes before the chunks that its hierarchy was built over.
    if (_picking) _picking->physicsModel.reset();
    _indices.reset();
    _vertices.clear();
    // The setters are used instead of clearing the lists, because they also detach the parts.
    setRenderables({});
    setChunks({});
}

}  // namespace zarvo::scene::mesh
