#pragma once

#include "zarvo/physics/bvh/BoundingVolumeHierachyBase.h"

namespace zarvo::physics::bvh {

/// Picks sprites by the ray's screen point; of several, the last wins. A chunk's first vertex is
/// its anchor relative to the shape, the second its left, bottom, right and top offsets in pixels.
class SpriteBVHNode : public BoundingVolumeHierachyBase {
public:
    SpriteBVHNode();

    void build() override {}
    bool intersectRay(pick::Collision& collision, const Rayd& ray) const override;
};

/// Billboard sprites are picked like any others.
class BilboardSpriteBVHNode final : public SpriteBVHNode {};

}  // namespace zarvo::physics::bvh
