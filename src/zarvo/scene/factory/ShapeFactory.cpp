/*
 * Wraps the construction of shapes, meshes, renderables, chunks and tile nodes, so that callers
 * handle them through interface pointers alone. No state is kept between calls, and each call
 * gives a new object.
 */
#include "zarvo/scene/factory/ShapeFactory.h"

#include <utility>

#include "zarvo/graphics/renderable/RenderableMeshpart.h"
#include "zarvo/physics/chunk/Chunk.h"
#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/scene/mesh/Mesh.h"
#include "zarvo/scene/node/shape/Shape.h"
#include "zarvo/scene/terrain/DefaultTileNode.h"

namespace zarvo::scene::factory {

using physics::bound::IBoundingVolume;
using physics::chunk::IChunk;
using physics::factory::BoundFactory;

std::shared_ptr<node::shape::IShape> ShapeFactory::CreateShape() {
    return std::make_shared<node::shape::Shape>();
}

std::shared_ptr<mesh::IMesh> ShapeFactory::CreateMesh() {
    return std::make_shared<mesh::Mesh>();
}

std::shared_ptr<graphics::renderable::IRenderable> ShapeFactory::CreateRenderable() {
    return std::make_shared<graphics::renderable::RenderableMeshpart>();
}

// Starts a chunk with no vertices and no indices; the three arguments select the overload below,
// and only the bound's type is settled here.
std::shared_ptr<IChunk> ShapeFactory::CreateChunk(physics::BoundType boundType) {
    return CreateChunk({}, {}, BoundFactory::CreateBoundingVolume(boundType));
}

// The arrays are taken by value and moved on, so a caller that moves its own arrays in avoids
// copying them.
std::shared_ptr<IChunk> ShapeFactory::CreateChunk(IChunk::Vertices vertices,
                                                  IChunk::Indices indices,
                                                  std::shared_ptr<IBoundingVolume> bound) {
    return std::make_shared<physics::chunk::Chunk>(std::move(vertices), std::move(indices),
                                                   std::move(bound));
}

// Passes the pointer on instead of the vertices, so several chunks can refer to one vertex array,
// each with its own indices.
std::shared_ptr<IChunk> ShapeFactory::CreateSharedVerticesChunk(
    std::shared_ptr<IChunk::Vertices> vertices, IChunk::Indices indices,
    std::shared_ptr<IBoundingVolume> bound) {
    return std::make_shared<physics::chunk::SharedVerticesChunk>(
        std::move(vertices), std::move(indices), std::move(bound));
}

std::shared_ptr<terrain::ITileNode> ShapeFactory::CreatePartitionNode(
    physics::BoundType boundType) {
    return std::make_shared<terrain::DefaultTileNode>(
        physics::factory::BoundFactory::CreateBoundingVolume(boundType));
}

}  // namespace zarvo::scene::factory
