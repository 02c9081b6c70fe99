/*
 * Uploads a buffer set to the device and wraps it in a mesh with renderables and, where picking
 * asks for it, chunks under a physics model. MakeVectorMesh runs the full sequence; raster meshes
 * call the same steps one by one and bind their own textures. Vertex and index counts pass through
 * one cap, and draw ranges are clipped to match, so no renderable reaches past the uploaded
 * indices. Chunks come from the entities, or a single box stands for the whole mesh.
 */
#include "zarvo/geometry/serialization/xgm/VectorMesh.h"

#include <algorithm>

#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using physics::BoundType;
using physics::factory::BoundFactory;
using physics::factory::PhysicsFactory;
using scene::factory::ShapeFactory;
using scene::mesh::IMesh;

// Applies to vertices and indices alike. It is a multiple of 3, so a triangle list cut here still
// ends on a whole triangle: 65535 = 3 * 21845.
constexpr std::uint32_t kMaxBufferEntries = 65535;

std::uint32_t uploaded(std::uint32_t count) {
    return std::min(count, kMaxBufferEntries);
}

Vector3d toDouble(const Vector3f& v) {
    return {v.x, v.y, v.z};
}

// The box is centred on the origin in x and y and runs from 0 to 1 in z: a half width of 250 gives
// (-250, -250, 0) to (250, 250, 1). Its index range covers all that was uploaded.
void addTileChunk(IMesh& mesh, const BufferSet& bufferSet, double halfWidth) {
    const auto chunk = ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    chunk->setIndexOffset(0);
    chunk->setIndexLength(uploaded(bufferSet.indexCount));
    chunk->getBound()->fromExtremes({-halfWidth, -halfWidth, 0}, {halfWidth, halfWidth, 1});
    mesh.addChunk(chunk);
}

}  // namespace

std::shared_ptr<IMesh> MakeVectorMesh(view::IRenderView& view, const BufferSet& bufferSet,
                                      const std::string& name,
                                      graphics::PrimitiveType primitiveType, double meshScale,
                                      MeshPicking picking) {
    auto mesh = MakeMeshWithVertexAndIndex(view, bufferSet, name);
    for (const RenderableData& range : bufferSet.renderables) {
        const auto& material = AddRenderable(*mesh, bufferSet, range, primitiveType).getMaterial();
        // However many diffuse entries a range has, one texture is added. It comes from the
        // range's styles, which must then be set, and not from the id of the entry.
        if (std::ranges::count(range.textureIndices, TextureIndex::kDiffuse, &TextureIndex::kind)) {
            material->addTexture(graphics::texture::TextureLayer::Diffuse,
                                 range.styles->getTexture(*view.getGraphicsDevice()));
        }
    }
    // With any other picking value the mesh is given no chunks or physics model here.
    if (picking == MeshPicking::Chunks) MakeVectorMeshBVH(*mesh, bufferSet, meshScale);
    return mesh;
}

std::shared_ptr<IMesh> MakeMeshWithVertexAndIndex(view::IRenderView& view,
                                                  const BufferSet& bufferSet,
                                                  const std::string& name) {
    graphics::device::IGraphicsDevice& device = *view.getGraphicsDevice();

    // Shared, as a host's shapes and many a tile's meshes are small.
    const auto buffers = device.createSharedMeshBuffers(
        bufferSet.vertexComponent, uploaded(bufferSet.vertexCount), uploaded(bufferSet.indexCount));
    // The buffers were created with the same capped counts, so the uploads fit them exactly.
    buffers.vertices->upload(bufferSet.vertices, 0, uploaded(bufferSet.vertexCount));
    buffers.indices->upload(bufferSet.indices, 0, uploaded(bufferSet.indexCount));

    auto mesh = ShapeFactory::CreateMesh();
    mesh->setVertices(buffers.vertices);
    mesh->setIndices(buffers.indices);
    mesh->setName(name);
    return mesh;
}

graphics::renderable::IRenderable& AddRenderable(IMesh& mesh, const BufferSet& bufferSet,
                                                 const RenderableData& range,
                                                 graphics::PrimitiveType primitiveType) {
    const std::uint32_t available = uploaded(bufferSet.indexCount);
    // The offset is clipped first, as the subtraction below is unsigned and would wrap around if
    // the offset were larger. With 70000 indices, 65535 are available: a range at 65000 of length
    // 1000 keeps 535, and one at 66000 starts at 65535 with length 0.
    const std::uint32_t offset = std::min<std::uint32_t>(range.indexOffset, available);

    const auto renderable = ShapeFactory::CreateRenderable();
    renderable->setPrimitiveType(primitiveType);
    renderable->setIndexOffset(offset);
    renderable->setIndexLength(std::min<std::uint32_t>(range.indexLength, available - offset));
    renderable->setDrawnLevels(range.drawnLevels);
    renderable->setShaderFeatures(range.shaderFeatures);
    renderable->setIndexChunks(range.chunks);
    for (const auto& [type, value] : range.parameters) {
        renderable->setParameter(type, value);
    }
    renderable->getMaterial()->setParameter(graphics::material::MaterialType::DiffuseColor,
                                            {1, 1, 1, 1});
    mesh.addRenderable(renderable);
    // The mesh holds the renderable from here on, which keeps the reference valid after the local
    // pointer is gone.
    return *renderable;
}

void MakeVectorMeshBVH(IMesh& mesh, const BufferSet& bufferSet, double meshScale) {
    for (const EntityData& entity : bufferSet.entities) {
        AddEntityChunk(mesh, entity);
    }
    // The only use of meshScale, which serves as half the tile's width.
    if (bufferSet.entities.empty()) addTileChunk(mesh, bufferSet, meshScale);
    MakePhysicsModel(mesh);
}

// Makes a chunk from just a box and an index range; unlike an entity chunk, it is given no
// positions or indices of its own.
void AddBoundsChunk(IMesh& mesh, const IndexRange& range, const Corners& corners) {
    const auto chunk = ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    chunk->setIndexOffset(range.offset);
    chunk->setIndexLength(range.length);
    chunk->getBound()->fromExtremes(toDouble(corners.min), toDouble(corners.max));
    mesh.addChunk(chunk);
}

void AddEntityChunk(IMesh& mesh, const EntityData& entity) {
    const auto bound = BoundFactory::CreateBoundingVolume(BoundType::AxisAlignedBox);
    bound->fromExtremes(toDouble(entity.boundsMin), toDouble(entity.boundsMax));
    // The chunk gets the entity's positions and indices, while the offset and length below tell
    // which of the mesh's indices belong to the entity.
    const auto chunk =
        ShapeFactory::CreateSharedVerticesChunk(entity.positions, entity.indices, bound);
    chunk->setIndexOffset(entity.indexOffset);
    chunk->setIndexLength(entity.indexLength);
    mesh.addChunk(chunk);
}

// Each mesh gets a model and a hierarchy of its own. Both the vector and the raster path call this
// after they have added their chunks.
void MakePhysicsModel(IMesh& mesh) {
    const auto model = PhysicsFactory::CreatePhysicsModel(physics::PhysicsModelType::Triangles,
                                                          BoundType::AxisAlignedBox);
    model->setRoot(PhysicsFactory::CreateBVH(physics::BVHType::Default, BoundType::AxisAlignedBox));
    mesh.setPhysicsModel(model);
}

}  // namespace zarvo::geometry::serialization::xgm
