#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/object/IObject.h"
#include "zarvo/physics/pick/Collision.h"

namespace zarvo::physics::pick {

/// The result of a pick: its hits, their layer and the screen point. The records are reused from
/// pick to pick.
class ICollisions : public virtual base::object::IObject {
public:
    /// Whether both lists hit the same things in the same layer; never true of empty lists.
    [[nodiscard]] virtual bool compare(const ICollisions& other) const = 0;

    /// Copies everything but the hits' label details (pixel offset, type and group).
    virtual void copyFrom(const ICollisions& other) = 0;
    virtual void reset() = 0;

    /// Throws std::out_of_range at or beyond the capacity.
    [[nodiscard]] virtual const std::shared_ptr<Collision>& getCollision(
        std::uint32_t index) const = 0;
    [[nodiscard]] virtual std::uint32_t getCollisionCount() const = 0;

    /// Throws std::logic_error beyond the capacity.
    virtual void setCollisionCount(std::uint32_t count) = 0;

    [[nodiscard]] virtual const Vector2d& getScreenPoint() const = 0;
    virtual void setScreenPoint(const Vector2d& point) = 0;
    [[nodiscard]] virtual const std::string& getLayer() const = 0;
    virtual void setLayer(const std::string& layer) = 0;
};

}  // namespace zarvo::physics::pick
