#pragma once

#include <memory>

#include "zarvo/physics/PhysicsTypes.h"
#include "zarvo/physics/bound/IBoundingVolume.h"

namespace zarvo::physics::factory {

class BoundFactory {
public:
    /// The largest and the smallest volume are shared; an unknown type gives a box.
    [[nodiscard]] static std::shared_ptr<bound::IBoundingVolume> CreateBoundingVolume(
        BoundType type);
};

}  // namespace zarvo::physics::factory
