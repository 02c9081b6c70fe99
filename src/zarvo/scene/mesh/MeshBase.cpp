#include "zarvo/scene/mesh/MeshBase.h"

#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::scene::mesh {

const Matrix4d& MeshBase::getModelTransform() const {
    return _shape ? _shape->getAbsoluteModelTransform() : Matrix4d::Identity();
}

}  // namespace zarvo::scene::mesh
