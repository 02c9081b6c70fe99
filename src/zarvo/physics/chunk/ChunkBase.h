/*
 * Holds the triangle indices, the mesh link and the index range behind plain accessors, leaving
 * vertices, bound, tags and names to the derived classes. The index list and the range are
 * independent: changing or clearing one does not adjust the other, so whoever changes the geometry
 * must keep them in step.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/physics/chunk/IChunk.h"

namespace zarvo::physics::chunk {

/// What every chunk has: its triangle indices and its range in a mesh. I derives from IChunk.
template <class I>
class ChunkBase : public base::object::ObjectBase<I> {
public:
    const IChunk::Indices& getIndices() const override { return _indices; }
    void setIndices(IChunk::Indices indices) override { _indices = std::move(indices); }
    void clearIndices() override { _indices.clear(); }

    IPhysicsMesh* getMesh() const override { return _mesh; }
    void setMesh(IPhysicsMesh* mesh) override { _mesh = mesh; }

    std::uint32_t getIndexOffset() const override { return _indexOffset; }
    void setIndexOffset(std::uint32_t offset) override { _indexOffset = offset; }
    std::uint32_t getIndexLength() const override { return _indexLength; }
    void setIndexLength(std::uint32_t length) override { _indexLength = length; }

protected:
    explicit ChunkBase(IChunk::Indices indices = {}) : _indices(std::move(indices)) {}

private:
    IChunk::Indices _indices;
    // A plain pointer that keeps nothing alive; whoever destroys the mesh must see that it is no
    // longer used through the chunk.
    IPhysicsMesh* _mesh = nullptr;
    std::uint32_t _indexOffset = 0;
    std::uint32_t _indexLength = 0;
};

}  // namespace zarvo::physics::chunk
