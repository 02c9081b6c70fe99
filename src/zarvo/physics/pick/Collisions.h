/*
 * Declares the hit list that pairs preallocated records with a count, a layer name and a screen
 * point. Records are written through the pointers handed out, and the count is set separately.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/physics/pick/ICollisions.h"

namespace zarvo::physics::pick {

/// A hit list of fixed capacity.
class Collisions final : public base::object::ObjectBase<ICollisions> {
public:
    explicit Collisions(std::uint32_t capacity);

    bool compare(const ICollisions& other) const override;

    /// Takes as many hits as fit.
    void copyFrom(const ICollisions& other) override;
    void reset() override;

    const std::shared_ptr<Collision>& getCollision(std::uint32_t index) const override {
        // Checked against the capacity, not the count, so a record can be filled before the count
        // includes it; beyond the count the contents may be left from an earlier pick.
        return _hits.at(index);
    }
    std::uint32_t getCollisionCount() const override { return _count; }
    void setCollisionCount(std::uint32_t count) override;

    const Vector2d& getScreenPoint() const override { return _screenPoint; }
    void setScreenPoint(const Vector2d& point) override { _screenPoint = point; }
    const std::string& getLayer() const override { return _layer; }
    void setLayer(const std::string& layer) override { _layer = layer; }

private:
    std::vector<std::shared_ptr<Collision>> _hits;
    // Never above the size of _hits: the setter throws and copyFrom clamps.
    std::uint32_t _count = 0;
    Vector2d _screenPoint;
    std::string _layer;
};

}  // namespace zarvo::physics::pick
