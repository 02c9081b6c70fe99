#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/serialization/MeshFields.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::view {
class IRenderView;
}

// How buffer sets become scene meshes. Engine thread only.
namespace zarvo::geometry::serialization::xgm {

/// Whether a mesh gets the chunks and the physics model by which it is culled and picked.
enum class MeshPicking : bool { None, Chunks };

/// A mesh with buffers, renderables and, unless `picking` is `None`, a picking hierarchy.
/// `meshScale` is half the tile's width in the mesh's own units.
[[nodiscard]] std::shared_ptr<scene::mesh::IMesh> MakeVectorMesh(
    view::IRenderView& view, const BufferSet& bufferSet, const std::string& name,
    graphics::PrimitiveType primitiveType, double meshScale, MeshPicking picking);

/// A mesh with nothing but its name and its buffers, which hold at most 65535 entries each.
[[nodiscard]] std::shared_ptr<scene::mesh::IMesh> MakeMeshWithVertexAndIndex(
    view::IRenderView& view, const BufferSet& bufferSet, const std::string& name);

/// Adds an untinted, untextured renderable for `range`, cut to the indices that were uploaded.
graphics::renderable::IRenderable& AddRenderable(scene::mesh::IMesh& mesh,
                                                 const BufferSet& bufferSet,
                                                 const RenderableData& range,
                                                 graphics::PrimitiveType primitiveType);

/// Gives the mesh a chunk per entity or, without entities, one that has the tile's bounds and
/// cannot be hit.
void MakeVectorMeshBVH(scene::mesh::IMesh& mesh, const BufferSet& bufferSet, double meshScale);

/// Adds a chunk that bounds a run of the mesh's indices and has no triangles to hit.
void AddBoundsChunk(scene::mesh::IMesh& mesh, const IndexRange& range, const Corners& corners);

/// Adds a chunk that is hit on the entity's triangles.
void AddEntityChunk(scene::mesh::IMesh& mesh, const EntityData& entity);

/// Lets the mesh be culled and picked by the chunks that it has so far.
void MakePhysicsModel(scene::mesh::IMesh& mesh);

}  // namespace zarvo::geometry::serialization::xgm
