/*
 * Converts orientations to and from a form with two angles, and works out camera positions and
 * scales from what a view shows. Positions are returned for the caller to apply; nothing here
 * moves the camera. The screen point functions use the view's present camera, so a camera that was
 * just turned needs its transform updated first.
 */
#include "zarvo/app/api/controller/ControllerFunc.h"

#include <algorithm>
#include <cmath>

#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/primitive/Plane.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

// Quaternion products do not commute, so the two factors must keep this order. The third angle of
// the input is ignored.
template <class EulerAngle>
auto rollThenPitch(const EulerAngle& angles) {
    return EulerAngle(0, 0, angles.roll).toQuaternion() *
           EulerAngle(0, angles.pitch, 0).toQuaternion();
}

}  // namespace

scene::node::camera::ICamera& GetCamera(const view::IRenderView& view) {
    return *view.getSceneManager()->getCamera();
}

EulerAngled GetEulerAngleRollPitch(const Quaterniond& orientation) {
    // The angles come back by position, so in this order the first is the one about Z.
    const EulerAngled angles = orientation.toMatrix3().toEulerAngleRollPitchYaw();
    // The angle about Z goes into the roll slot, where rollThenPitch reads it back; the remaining
    // angle is dropped.
    return {0.0, angles.pitch, angles.yaw};
}

EulerAngled GetEulerAngleRollPitch(const scene::node::INode& node) {
    return GetEulerAngleRollPitch(node.getAbsoluteOrientation());
}

Quaterniond GetQuaternionRollPitch(const EulerAngled& angles) {
    return rollThenPitch(angles);
}

Quaternionf GetQuaternionRollPitch(const EulerAnglef& angles) {
    return rollThenPitch(angles);
}

// Going through a quaternion removes whole turns: a roll of 370 degrees describes the same
// orientation as one of 10.
EulerAngled NormalizeEulerAngle(const EulerAngled& angles) {
    return GetEulerAngleRollPitch(GetQuaternionRollPitch(angles));
}

Vector3d CorrectPositionFromBasePositionWithZUpPlane(const view::IRenderView& view,
                                                     const Vector3d& position, const Vector3d& base,
                                                     const Vector2d& screenPoint) {
    Rayd ray;
    view.unproject(ray, screenPoint);
    double distance = 0.0;
    Intersectiond::Intersect(&distance, ray, Planed(Vector3d::UnitZ(), base.z));

    // Moving the camera sideways moves the hit point on a horizontal plane by the same amount, so
    // subtracting the miss is enough. With position (10, 20, 500), a hit at (13, 18) and a base at
    // (12, 20), the miss is (1, -2) and the result (9, 22, 500).
    const Vector2d miss = ray.pointAt(distance).xy() - base.xy();
    // A view without area has no rays.
    if (!std::isfinite(miss.x) || !std::isfinite(miss.y)) return position;
    return {position.xy() - miss, position.z};
}

Vector3d CorrectPositionFromBasePositionWithZUpPlane(const view::IRenderView& view,
                                                     const scene::node::INode& node,
                                                     const Vector3d& base,
                                                     const Vector2d& screenPoint) {
    return CorrectPositionFromBasePositionWithZUpPlane(view, node.getAbsolutePosition(), base,
                                                       screenPoint);
}

Vector3d GetBasePositionFromBaseScreenPointWithZUpPlane(const view::IRenderView& view,
                                                        const Vector2d& screenPoint) {
    return view.getViewPosition(screenPoint);
}

// The side that needs more height decides. For a box of 400 by 100 with a vertical field of view,
// aspect ratio 2, tangent 0.5 and padding 1.1, the half extent is max(100, 50) and the height 100
// / 0.5 * 1.1 = 220. The heights of both corners are ignored.
Vector3d GetCameraPositionFitScreen(const scene::node::camera::ICamera& camera, const Vector3d& a,
                                    const Vector3d& b, double padding) {
    const auto& lense = *camera.getLense();
    const double halfWidth = std::abs(b.x - a.x) * 0.5;
    const double halfHeight = std::abs(b.y - a.y) * 0.5;
    const double halfExtent = lense.getUseFovY()
                                  ? std::max(halfWidth / lense.getAspectRatio(), halfHeight)
                                  : std::max(halfWidth, halfHeight / lense.getAspectRatio());
    return {(a.xy() + b.xy()) * 0.5, halfExtent / lense.getTanWeight() * padding};
}

Vector3d MakePixelScale(const Vector3d& size, const view::IRenderView& view, double pixels) {
    const auto& camera = GetCamera(view);
    // This is the ground span seen from straight above, taking the ground at height zero. At
    // height 1000 with tangent 0.5 it is 1000; over a longest side of 2000 pixels, 40 pixels give
    // a scale of 20.
    const double extent = 2 * camera.getLense()->getTanWeight() * camera.getAbsolutePosition().z;
    const double scale = extent / view.getViewport().getRectangle().getMaxSideLength() * pixels;
    return {size.xy() * scale, 1.0};
}

}  // namespace zarvo::app::api::controller
