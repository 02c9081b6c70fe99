#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/Forward.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::physics::bvh {

/// Finds the chunk of a mesh that a ray hits. Owned by the mesh's physics model.
class IBoundingVolumeHierachy : public virtual base::object::IObject {
public:
    virtual void build() = 0;
    virtual bool intersectRay(pick::Collision& collision, const Rayd& ray) const = 0;

    [[nodiscard]] virtual bool isLeaf() const = 0;
    [[nodiscard]] virtual std::uint32_t getDepth() const = 0;
    [[nodiscard]] virtual IPhysicsMesh* getMesh() const = 0;
    virtual void setMesh(IPhysicsMesh* mesh) = 0;

    /// In the mesh's own space.
    [[nodiscard]] virtual const std::shared_ptr<bound::IBoundingVolume>& getBound() const = 0;
};

}  // namespace zarvo::physics::bvh
