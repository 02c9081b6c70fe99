/*
 * Implements the two kinds of geometry chunk over a common base that keeps bound, tags, name and
 * id. One kind owns its vertices and refits its bound whenever they are replaced; the other reads
 * a shared list and can only empty it.
 */
#include "zarvo/physics/chunk/Chunk.h"

#include "zarvo/physics/bound/IBoundingVolume.h"

namespace zarvo::physics::chunk {

GeometryChunkBase::GeometryChunkBase(Indices indices, std::shared_ptr<bound::IBoundingVolume> bound)
    : ChunkBase(std::move(indices)), _bound(std::move(bound)) {}

// The id survives, as do indices, vertices and bound; only the range into the mesh goes back to
// zero.
void GeometryChunkBase::reset() {
    setMesh(nullptr);
    setIndexOffset(0);
    setIndexLength(0);
    _tags.clear();
    _name.clear();
}

std::uint32_t GeometryChunkBase::getTagInfo(std::uint32_t key) const {
    const auto tag = _tags.find(key);
    return tag != _tags.end() ? tag->second : 0;
}

Chunk::Chunk(Vertices vertices, Indices indices, std::shared_ptr<bound::IBoundingVolume> bound)
    : GeometryChunkBase(std::move(indices), std::move(bound)), _vertices(std::move(vertices)) {}

void Chunk::setVertices(Vertices vertices) {
    _vertices = std::move(vertices);

    // The bound must not be null here. It is reset first so that the old vertices have no part in
    // the new fit; a vertex with z = 10 and w = 5 then extends it to height 15.
    bound::IBoundingVolume& volume = *getBound();
    volume.reset();
    for (const Vector4f& vertex : _vertices) {
        volume.extendPoint(toPoint(vertex));
    }
}

void Chunk::clearVertices() {
    setVertices({});
}

SharedVerticesChunk::SharedVerticesChunk(std::shared_ptr<Vertices> vertices, Indices indices,
                                         std::shared_ptr<bound::IBoundingVolume> bound)
    : GeometryChunkBase(std::move(indices), std::move(bound)), _vertices(std::move(vertices)) {}

void SharedVerticesChunk::clearVertices() {
    _vertices->clear();
    getBound()->reset();
}

}  // namespace zarvo::physics::chunk
