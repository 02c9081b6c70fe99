#pragma once

#include "zarvo/physics/bvh/BoundingVolumeHierachyBase.h"

namespace zarvo::physics::bvh {

/// Picks world geometry: one node over all the chunks of a mesh.
class DefaultBVHNode final : public BoundingVolumeHierachyBase {
public:
    explicit DefaultBVHNode(std::shared_ptr<bound::IBoundingVolume> bound)
        : BoundingVolumeHierachyBase(std::move(bound)) {}

    /// Extends the bound by those of the chunks; it never shrinks.
    void build() override;

    /// Finds the first of the nearest front-facing triangles, if it is nearer than the collision's
    /// distance. The ray is in the mesh's own space.
    bool intersectRay(pick::Collision& collision, const Rayd& ray) const override;
};

}  // namespace zarvo::physics::bvh
