/*
 * Turns points of the view, camera orientations and world points into pan, tilt and heading angles
 * and back. The functions hold no state: they read the view's viewport, its unprojected rays or a
 * camera, and return a new value. Two layouts share EulerAngled. Ray angles are (pan, tilt, 0)
 * with the pan in yaw, as GetWtmCoordWithMetersAndPanTilt takes them, while orientations are (0,
 * pitch, heading) with the heading in roll, as GetQuaternion takes them, so one must not be passed
 * where the other is expected.
 */
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "zarvo/math/intersection/Ray.h"
#include "zarvo/panorama/Angles.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

constexpr double kLowestPoint = -2.5;  ///< Metres below the camera: about the ground.

}  // namespace

// The axis must have unit length, or the result is not a unit quaternion. Half a turn about z
// gives (0, 0, 1, 0), apart from rounding.
Quaterniond CommonSphereNodeControlFunc::MakeQuaternion(const Vector3d& axis, double angle) {
    const double half = angle / 2;
    return {axis.x * std::sin(half), axis.y * std::sin(half), axis.z * std::sin(half),
            std::cos(half)};
}

EulerAngled CommonSphereNodeControlFunc::GetScreenPointPanTiltAngle(const view::IRenderView& view,
                                                                    const Vector2d& point) {
    Rayd ray;
    view.unproject(ray, point);
    const Vector3d direction = ray.direction.normalizedCopy();
    Vector3d horizontal(direction.x, direction.y, 0);
    // A ray straight up or down has no horizontal part to normalise, so north stands in: the pan
    // becomes 0 and the tilt a quarter turn.
    if (horizontal.length() == 0) horizontal = {0, 1, 0};
    horizontal.normalize();
    double pan = horizontal.radianBetween({0, 1, 0});
    // radianBetween gives an unsigned angle of at most pi, so the sign of x tells east from west:
    // due west stays pi/2, due east becomes 3 pi/2.
    if (horizontal.x > 0) pan = panorama::AbsRadian(static_cast<float>(2 * std::numbers::pi - pan));
    double tilt = horizontal.radianBetween(direction);
    if (direction.z < 0) tilt = -tilt;
    return {pan, tilt, 0};
}

EulerAngled CommonSphereNodeControlFunc::GetCameraPanTiltAngle(const view::IRenderView& view) {
    // A point of the view, so the middle is half its size from its own origin.
    const auto& viewport = view.getViewport().getRectangle();
    return GetScreenPointPanTiltAngle(view, {viewport.width / 2.0, viewport.height / 2.0});
}

EulerAngled CommonSphereNodeControlFunc::GetEulerAngle(const Quaterniond& orientation) {
    // The camera looks along -z; a panorama camera does not roll.
    const Vector3d forwards = orientation * Vector3d(0, 0, -1);
    // Rounding can push the component just past 1, where acos gives NaN, hence the clamp. Looking
    // straight down gives 0, level pi/2 and straight up pi.
    const double pitch = std::acos(std::clamp(-forwards.z, -1.0, 1.0));
    // Looking west, (-1, 0, 0), gives atan2(1, 0) = pi/2; looking east gives -pi/2, which the
    // return lifts to 3 pi/2.
    const double heading = std::atan2(-forwards.x, forwards.y);
    return {0, pitch, heading < 0 ? heading + 2 * std::numbers::pi : heading};
}

Quaterniond CommonSphereNodeControlFunc::GetQuaternion(const EulerAngled& angles) {
    // The rightmost factor acts first: the turn about y, then the pitch about x, then the heading
    // about z. Changing the order changes the orientation.
    return EulerAngled(0, 0, angles.roll).toQuaternion() *
           EulerAngled(0, angles.pitch, 0).toQuaternion() *
           EulerAngled(angles.yaw, 0, 0).toQuaternion();
}

Vector2d CommonSphereNodeControlFunc::GetViewScreenCoord(const view::IRenderView& view,
                                                         const Vector2f& point) {
    const auto& viewport = view.getViewport().getRectangle();
    const Vector2d middle(viewport.width / 2.0, viewport.height / 2.0);
    const auto horizontal = [](const Vector3d& direction) {
        Vector3d flat(direction.x, direction.y, 0);
        return flat.length() == 0 ? Vector3d(0, 1, 0) : flat.normalizedCopy();
    };
    Rayd ray;
    view.unproject(ray, middle);
    const Vector3d ahead = horizontal(ray.direction);
    // The ray is reused here, so the direction of the middle has to be taken from it beforehand.
    view.unproject(ray, {point.x, point.y});
    const Vector3d through = ray.direction.normalizedCopy();
    double aside = ahead.radianBetween(horizontal(through));
    // The angle between the two headings has no sign; the side of the middle on which the point
    // lies supplies it, negative to the left.
    if (point.x < middle.x) aside = -aside;

    // The camera looks along its -z; its heading is counted towards the west.
    const Vector3d back = view.getSceneManager()->getCamera()->getOrientation() * Vector3d(0, 0, 1);
    const Vector3d facing = horizontal({back.x, -back.y, 0});
    double heading = facing.radianBetween({0, 1, 0});
    if (facing.x < 0) heading = -heading;
    // The heading grows westwards and the offset grows to the right, so subtracting gives a
    // clockwise angle. Facing east the heading is -90 degrees, and a point 10 degrees to the right
    // comes out as 10 + 90 = 100.
    return {panorama::AbsRadian(static_cast<float>(aside - heading)),
            std::acos(std::clamp(through.z, -1.0, 1.0))};
}

Quaterniond CommonSphereNodeControlFunc::GetOrientationFromWorldCoord(
    const scene::node::camera::ICamera& camera, const Vector3d& point) {
    const Vector3d towards = point - camera.getPosition();
    // A point at the camera itself gives no direction, so the camera keeps the orientation it has.
    if (towards.length() == 0) return camera.getOrientation();
    const Vector3d forwards = towards.normalizedCopy();
    const double pitch = std::acos(std::clamp(-forwards.z, -1.0, 1.0));
    return GetQuaternion({0, pitch, std::atan2(-forwards.x, forwards.y)});
}

Vector3d CommonSphereNodeControlFunc::GetWtmCoordWithMetersAndPanTilt(const Vector3d& position,
                                                                      const EulerAngled& angles,
                                                                      double meters) {
    const double pan = angles.yaw;
    const double tilt = angles.pitch;
    // The height takes the sign of the tilt. Over 10 m, 30 degrees up gives 5, while 30 degrees
    // down gives -5, which the floor raises to -2.5.
    const double height = std::copysign(std::sin(std::abs(tilt)) * meters, tilt);
    return {position.x - std::sin(pan) * meters, position.y + std::cos(pan) * meters,
            std::max(height, kLowestPoint)};
}

}  // namespace zarvo::app::api::controller
