/*
 * Hands the stored position, scale and orientation to a shape, then updates its transform once all
 * three are set.
 */
#include "zarvo/geometry/serialization/ShapeDataBase.h"

#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::geometry::serialization {

void ShapeDataBase::_place(scene::node::shape::IShape& shape) const {
    shape.setPosition(_position);
    shape.setScale(_scale);
    shape.setOrientation(_orientation);
    shape.updateTransform();
}

}  // namespace zarvo::geometry::serialization
