/*
 * Builds the projection from the settings in LenseBase and refreshes both weights in the same
 * pass, so they change together with the matrices and not when setFov() is called.
 */
#include "zarvo/scene/node/camera/lense/PerspectiveLense.h"

#include <cmath>

namespace zarvo::scene::node::camera::lense {

namespace {

constexpr double kDefaultFov = 60.0 * math::DegToRad;
constexpr double kDefaultAspectRatio = 1.2;

}  // namespace

PerspectiveLense::PerspectiveLense() : LenseBase(kDefaultFov, kDefaultAspectRatio) {}

Vector3d PerspectiveLense::unproject(const Vector3d& point) const {
    return getUnprojectionTransform() * point;
}

Matrix4d PerspectiveLense::_doBuildTransform() {
    // The default 60 degrees gives tan(30°), about 0.577, and a cosine of 0.5.
    _tanWeight = std::tan(getFov() * 0.5);
    _cosWeight = std::cos(getFov());

    const auto build = getUseFovY() ? Matrix4d::BuildPerspectiveProjection
                                    : Matrix4d::BuildPerspectiveProjectionUsingFovX;
    Matrix4d projection;
    build(&projection, getFov(), getAspectRatio(), getNear(), getFar());
    return projection;
}

}  // namespace zarvo::scene::node::camera::lense
