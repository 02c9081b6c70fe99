#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/physics/chunk/ChunkBase.h"

namespace zarvo::physics::chunk {

/// A chunk of a mesh's geometry, whoever holds its vertices.
class GeometryChunkBase : public ChunkBase<IChunk> {
public:
    /// Drops the mesh, the index range, the tags and the name.
    void reset() override;

    std::uint32_t getTagInfo(std::uint32_t key) const override;
    void setTagInfo(std::uint32_t key, std::uint32_t value) override { _tags[key] = value; }

    const std::shared_ptr<bound::IBoundingVolume>& getBound() const override { return _bound; }

    const std::string& getName() const override { return _name; }
    void setName(const std::string& name) override { _name = name; }
    const std::string& getId() const override { return _id; }
    void setId(const std::string& id) override { _id = id; }

protected:
    GeometryChunkBase(Indices indices, std::shared_ptr<bound::IBoundingVolume> bound);

private:
    std::shared_ptr<bound::IBoundingVolume> _bound;
    std::map<std::uint32_t, std::uint32_t> _tags;
    std::string _name;
    std::string _id;
};

/// A chunk with vertices of its own.
class Chunk final : public GeometryChunkBase {
public:
    /// The bound is taken as it is, not derived from the vertices.
    Chunk(Vertices vertices, Indices indices, std::shared_ptr<bound::IBoundingVolume> bound);

    const Vertices& getVertices() const override { return _vertices; }

    /// Both fit the bound to the vertices.
    void setVertices(Vertices vertices) override;
    void clearVertices() override;

private:
    Vertices _vertices;
};

/// A chunk whose indices refer to a list that it shares with other chunks of its mesh.
class SharedVerticesChunk final : public GeometryChunkBase {
public:
    SharedVerticesChunk(std::shared_ptr<Vertices> vertices, Indices indices,
                        std::shared_ptr<bound::IBoundingVolume> bound);

    const Vertices& getVertices() const override { return *_vertices; }

    /// The list is not this chunk's to replace.
    void setVertices(Vertices) override {}

    /// Empties the list for every chunk that shares it.
    void clearVertices() override;

private:
    std::shared_ptr<Vertices> _vertices;
};

}  // namespace zarvo::physics::chunk
