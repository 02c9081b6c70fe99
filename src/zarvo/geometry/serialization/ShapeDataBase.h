#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/serialization/IShapeData.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::serialization {

/// Keeps the placement that every kind of shape data gives to its shapes.
class ShapeDataBase : public base::object::ObjectBase<IShapeData> {
public:
    void setPosition(const Vector3d& position) override { _position = position; }
    void setScale(const Vector3d& scale) override { _scale = scale; }
    void setOrientation(const Quaterniond& orientation) override { _orientation = orientation; }

    [[nodiscard]] const Vector3d& getPosition() const { return _position; }
    /// Zero until it is set.
    [[nodiscard]] const Vector3d& getScale() const { return _scale; }
    [[nodiscard]] const Quaterniond& getOrientation() const { return _orientation; }

protected:
    /// Call it last: updating the transform also moves the bounds of the meshes.
    void _place(scene::node::shape::IShape& shape) const;

private:
    Vector3d _position;
    Vector3d _scale;
    Quaterniond _orientation;
};

}  // namespace zarvo::geometry::serialization
