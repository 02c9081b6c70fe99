#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::graphics::renderable {
class IRenderable;
}

namespace zarvo::physics {

/// Where the shape of a mesh stands in the world.
struct Placement {
    Vector3d position{};
    Quaterniond orientation{};
    Vector3d scale{1.0, 1.0, 1.0};
};

/// A mesh as its physics model, its picking hierarchy and its chunks see it: the chunks, the
/// renderables that draw them and where the mesh's shape stands. The scene's meshes implement it;
/// a mesh owns its model and chunks, which point back to it.
class IPhysicsMesh {
public:
    using Chunks = std::vector<std::shared_ptr<chunk::IChunk>>;
    using Renderables = std::vector<std::shared_ptr<graphics::renderable::IRenderable>>;

    virtual ~IPhysicsMesh() = default;

    [[nodiscard]] virtual const Chunks& getChunks() const = 0;

    /// How many chunks are in use: all of them, unless limited since the list last changed.
    [[nodiscard]] virtual int getChunkCount() const = 0;
    [[nodiscard]] virtual const Renderables& getRenderables() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<IPhysicsModel>& getPhysicsModel() const = 0;

    /// Empty while the mesh belongs to no shape.
    [[nodiscard]] virtual std::optional<Placement> getPlacement() const = 0;
};

}  // namespace zarvo::physics
