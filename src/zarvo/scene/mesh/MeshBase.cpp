/*
 * Answers where a mesh stands by asking the shape it points to; with no shape set, the transform
 * is the identity and the placement is empty.
 */
#include "zarvo/scene/mesh/MeshBase.h"

#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::scene::mesh {

const Matrix4d& MeshBase::getModelTransform() const {
    return _shape ? _shape->getAbsoluteModelTransform() : Matrix4d::Identity();
}

std::optional<physics::Placement> MeshBase::getPlacement() const {
    if (!_shape) return std::nullopt;
    return physics::Placement{.position = _shape->getAbsolutePosition(),
                              .orientation = _shape->getAbsoluteOrientation(),
                              .scale = _shape->getAbsoluteScale()};
}

}  // namespace zarvo::scene::mesh
