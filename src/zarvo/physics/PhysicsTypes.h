#pragma once

#include <cstdint>

namespace zarvo::physics {

enum class BoundType : std::uint32_t {
    Largest = 0,
    Smallest = 1,
    AxisAlignedBox = 2,
    /// Served by an axis-aligned box too.
    OrientedBox = 3,
    Sphere = 4,
};

enum class PhysicsModelType : std::uint32_t { Triangles = 0, Pixel = 1 };

/// The kinds of picking hierarchy that the factory makes.
enum class BVHType : std::uint32_t { Default = 0, BilboardSprite = 2, Sprite = 3, BilboardPoi = 4 };

}  // namespace zarvo::physics
