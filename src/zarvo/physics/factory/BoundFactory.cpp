/*
 * Turns a bound type into a volume: spheres and boxes are made anew for each call, so their holder
 * can fit them without touching another's.
 */
#include "zarvo/physics/factory/BoundFactory.h"

#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/bound/ConstantBounds.h"
#include "zarvo/physics/bound/SphereBounds.h"

namespace zarvo::physics::factory {

std::shared_ptr<bound::IBoundingVolume> BoundFactory::CreateBoundingVolume(BoundType type) {
    switch (type) {
        case BoundType::Largest: return bound::LargestBounds::GetLargestBound();
        case BoundType::Smallest: return bound::SmallestBounds::GetSmallestBound();
        case BoundType::Sphere: return std::make_shared<bound::SphereBounds>();
        // Catches the box type along with values outside the enumeration, so the result is never
        // an error.
        default: return std::make_shared<bound::AxisAlignedBoundingBox>();
    }
}

}  // namespace zarvo::physics::factory
