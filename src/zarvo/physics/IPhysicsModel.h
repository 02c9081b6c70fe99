#pragma once

#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/Forward.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::physics {

/// Culls and picks one mesh, which owns it: a world-space bound and a picking hierarchy.
class IPhysicsModel : public virtual base::object::IObject {
public:
    [[nodiscard]] virtual bool isInFrustum(const Frustumd& frustum) const = 0;

    /// Tests a world-space ray. The collision means something only when the result is true.
    virtual bool intersectRay(pick::Collision& collision, const Rayd& ray) const = 0;

    /// Moves the root's bound to the shape's position and scale; orientation is not applied.
    virtual void updateModelBound() = 0;

    [[nodiscard]] virtual IPhysicsMesh* getMesh() const = 0;

    /// Also hands the mesh to the root and builds that.
    virtual void setMesh(IPhysicsMesh* mesh) = 0;

    [[nodiscard]] virtual const std::shared_ptr<bound::IBoundingVolume>& getBound() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<bvh::IBoundingVolumeHierachy>& getRoot() const = 0;

    /// The root is not built until setMesh().
    virtual void setRoot(const std::shared_ptr<bvh::IBoundingVolumeHierachy>& root) = 0;
};

}  // namespace zarvo::physics
