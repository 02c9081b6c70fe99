/*
 * Rebuilds the projection and its inverse together, and only when flagged, so the two always
 * match.
 */
#include "zarvo/scene/node/camera/lense/LenseBase.h"

namespace zarvo::scene::node::camera::lense {

bool LenseBase::buildTransform() {
    if (!_needsBuild) return false;
    _projection = _doBuildTransform();
    _unprojection = _projection.inverseCopy();
    _needsBuild = false;
    return true;
}

}  // namespace zarvo::scene::node::camera::lense
