#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::physics::chunk {

/// The point that a chunk vertex stands for: w is a height above z.
[[nodiscard]] inline Vector3d toPoint(const Vector4f& vertex) {
    return {vertex.x, vertex.y, static_cast<double>(vertex.z) + vertex.w};
}

/// One pickable piece of a mesh, which owns it: the index range that draws it, a copy of its
/// triangles for ray tests, and what a hit reports.
class IChunk : public virtual base::object::IObject {
public:
    using Vertices = std::vector<Vector4f>;
    using Indices = std::vector<std::uint16_t>;

    /// Detaches the chunk from its owner, for reuse; the geometry stays.
    virtual void reset() = 0;

    [[nodiscard]] virtual const Vertices& getVertices() const = 0;
    virtual void setVertices(Vertices vertices) = 0;
    virtual void clearVertices() = 0;

    /// Three per triangle.
    [[nodiscard]] virtual const Indices& getIndices() const = 0;
    virtual void setIndices(Indices indices) = 0;
    virtual void clearIndices() = 0;

    [[nodiscard]] virtual IPhysicsMesh* getMesh() const = 0;
    virtual void setMesh(IPhysicsMesh* mesh) = 0;

    [[nodiscard]] virtual std::uint32_t getIndexOffset() const = 0;
    virtual void setIndexOffset(std::uint32_t offset) = 0;
    [[nodiscard]] virtual std::uint32_t getIndexLength() const = 0;
    virtual void setIndexLength(std::uint32_t length) = 0;

    /// 0 for a key that was never set.
    [[nodiscard]] virtual std::uint32_t getTagInfo(std::uint32_t key) const = 0;
    virtual void setTagInfo(std::uint32_t key, std::uint32_t value) = 0;

    [[nodiscard]] virtual const std::shared_ptr<bound::IBoundingVolume>& getBound() const = 0;

    [[nodiscard]] virtual const std::string& getName() const = 0;
    virtual void setName(const std::string& name) = 0;
    [[nodiscard]] virtual const std::string& getId() const = 0;
    virtual void setId(const std::string& id) = 0;
};

}  // namespace zarvo::physics::chunk
