#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/math/algebra/Vector.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::physics::pick {

/// One hit of a pick.
struct Collision {
    /// Where the hit triangle's corners stand in the chunk's index list.
    std::array<std::uint32_t, 3> indices{};
    /// From the ray's origin; for a widget, the squared pixel distance from its centre.
    double distance = 0.0;
    /// In the world.
    Vector3d position{};
    /// Of a hit label.
    Vector2f pixelOffset{};
    std::shared_ptr<chunk::IChunk> chunk{};
    /// The id of the chunk or label, or "terrain".
    std::string id{};
    /// The type and the layer of a hit label.
    std::string type{};
    std::string groupId{};
};

}  // namespace zarvo::physics::pick
