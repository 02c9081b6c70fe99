#pragma once

#include <memory>

#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/physics/PhysicsTypes.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::scene::factory {

/// Makes the parts that tile readers and map objects assemble shapes from. Any thread.
class ShapeFactory {
public:
    using IChunk = physics::chunk::IChunk;

    [[nodiscard]] static std::shared_ptr<node::shape::IShape> CreateShape();
    [[nodiscard]] static std::shared_ptr<mesh::IMesh> CreateMesh();

    /// Draws an index range of the mesh that it is added to.
    [[nodiscard]] static std::shared_ptr<graphics::renderable::IRenderable> CreateRenderable();

    [[nodiscard]] static std::shared_ptr<IChunk> CreateChunk(physics::BoundType boundType);

    /// The bound is taken as it is, not derived from the vertices.
    [[nodiscard]] static std::shared_ptr<IChunk> CreateChunk(
        IChunk::Vertices vertices, IChunk::Indices indices,
        std::shared_ptr<physics::bound::IBoundingVolume> bound);
    [[nodiscard]] static std::shared_ptr<IChunk> CreateSharedVerticesChunk(
        std::shared_ptr<IChunk::Vertices> vertices, IChunk::Indices indices,
        std::shared_ptr<physics::bound::IBoundingVolume> bound);

    /// A tile node that belongs to no tree.
    [[nodiscard]] static std::shared_ptr<terrain::ITileNode> CreatePartitionNode(
        physics::BoundType boundType);
};

}  // namespace zarvo::scene::factory
