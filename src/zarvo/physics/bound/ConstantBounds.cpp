/*
 * Creates each shared bound on first request. Initialization of a function-local static is
 * thread-safe, so concurrent first calls still get one instance.
 */
#include "zarvo/physics/bound/ConstantBounds.h"

namespace zarvo::physics::bound {

const std::shared_ptr<IBoundingVolume>& LargestBounds::GetLargestBound() {
    static const std::shared_ptr<IBoundingVolume> instance = std::make_shared<LargestBounds>();
    return instance;
}

const std::shared_ptr<IBoundingVolume>& SmallestBounds::GetSmallestBound() {
    static const std::shared_ptr<IBoundingVolume> instance = std::make_shared<SmallestBounds>();
    return instance;
}

}  // namespace zarvo::physics::bound
