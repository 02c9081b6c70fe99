/*
 * Computes destination poses for a camera and wraps them in keys, without starting a motion. A
 * move limits the angles, shifts the camera so that the target is centred, derives a time from
 * distance and turn, and yields one key, or two that pass through a via point. A rotation yields
 * one key that works out its positions while it plays. Times and start values are read from the
 * live camera, so a plan fits the state at the time of the call.
 */
#include "zarvo/app/api/animation/CameraPlanner.h"

#include <algorithm>
#include <cmath>

#include "zarvo/app/api/animation/KeyTransform.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/api/controller/TiltLimit.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::animation {
namespace {

using controller::GetCamera;
using controller::GetQuaternionRollPitch;
using math::interpolation::InterpolationMethod;

/// How many milliseconds a motion takes for each of its units, and at most.
struct Pace {
    double perUnit;
    double longest;

    [[nodiscard]] std::uint32_t timeFor(double units) const {
        // The cap comes before the cast: at 10 ms per degree a turn of 45 degrees takes 450 ms,
        // but one of 120 degrees takes 1000 ms, not 1200.
        return math::saturatingCast<std::uint32_t>(std::min(units * perUnit, longest));
    }
};

constexpr Pace kTurnPerDegree{10, 1000};
constexpr Pace kZoomPerScreen{130, 2600};
constexpr Pace kPanPerScreen{200, 2500};
constexpr std::uint32_t kShortestMove = 160;

constexpr double kScreensWorthElevating = 3;
constexpr double kViaPointPadding = 1.2;
// The share of each of the two legs, which together outlast a direct move: 1000 ms become 600 and
// 600.
constexpr double kLegShareOfDuration = 0.6;

std::shared_ptr<KeyTransform> makeKey(const CameraPlanner::Pose& pose, std::uint32_t duration) {
    auto key = std::make_shared<KeyTransform>();
    key->setPosition(pose.position);
    key->setOrientation(GetQuaternionRollPitch(pose.angles));
    key->setDuration(InterpolationType::All, duration);
    return key;
}

}  // namespace

EulerAngled CameraPlanner::_withinLimits(const EulerAngled& angles) const {
    // The first angle is replaced by 0 and roll passes unchanged; just pitch is limited.
    return {0.0, controller::LimitTilt(_engine, _view, angles.pitch), angles.roll};
}

CameraPlanner::Pose CameraPlanner::poseFor(const Vector3d& target,
                                           const EulerAngled& angles) const {
    Pose pose{target, _withinLimits(angles)};

    // The camera only lends its rays. Its transform is not updated, so nobody sees it there.
    auto& camera = GetCamera(_view);
    // Kept to undo the loan below. A return before the restore would leave the camera at the
    // target.
    const Vector3d position = camera.getPosition();
    const Quaterniond orientation = camera.getOrientation();
    camera.setPosition(target);
    camera.setOrientation(GetQuaternionRollPitch(pose.angles));
    // A tilted camera straight above the target looks past it, so the position is shifted until
    // the target's ground point, at z 0, appears at the centre.
    pose.position = controller::CorrectPositionFromBasePositionWithZUpPlane(
        _view, target, {target.xy(), 0.0}, _view.getVirtualViewport().getCenter());
    camera.setPosition(position);
    camera.setOrientation(orientation);
    return pose;
}

std::uint32_t CameraPlanner::_turningTime(const EulerAngled& angles) const {
    const EulerAngled turn = GetCamera(_view).getEulerOrientation() - angles;
    // Pitch and roll turn together, so the larger difference sets the time: 30 and 60 degrees take
    // 600 ms.
    return kTurnPerDegree.timeFor(std::max(std::abs(turn.pitch), std::abs(turn.roll)) *
                                  math::RadToDeg);
}

double CameraPlanner::_screensTo(const Vector3d& position) const {
    const auto& terrain = _view.getSceneManager()->getTerrain();
    // Without terrain there is no resolution to measure by. A distance of 0 leaves the time to the
    // turn or the shortest move, and rules out an elevated move.
    if (!terrain) return 0.0;
    const auto tiles = terrain->getTileSystem();
    // An integer mean: levels 10 and 15 give 12.
    const int level = (tiles->getCurrentLevel() + tiles->getLevelAtHeight(position.z)) / 2;
    const double pixels = GetCamera(_view).getAbsolutePosition().distance(position) /
                          tiles->getTileInfoPerLevel(level).resolution;
    return pixels / _view.getViewport().getRectangle().getDiagonalLength();
}

CameraPlanner::Keys CameraPlanner::planMove(const Vector3d& target, const EulerAngled& angles,
                                            const MoveOption& option) const {
    const Pose destination = poseFor(target, angles);
    const Vector3d way = destination.position - GetCamera(_view).getAbsolutePosition();
    const bool mainlyPans = way.xy().length() > std::abs(way.z);
    const double screens = _screensTo(destination.position);

    std::uint32_t duration = option.duration;
    if (duration == 0) {
        const Pace& pace = mainlyPans ? kPanPerScreen : kZoomPerScreen;
        // The longest need wins: panning 2 screens (400 ms) while turning 30 degrees (300 ms)
        // takes 400 ms. A duration given by the caller skips both this minimum and the caps.
        duration =
            std::max({_turningTime(destination.angles), pace.timeFor(screens), kShortestMove});
    }
    if (option.autoElevation && mainlyPans && screens > kScreensWorthElevating) {
        return _planElevatedMove(destination, duration, option.northAtViaPoint);
    }
    return {makeKey(destination, duration)};
}

CameraPlanner::Keys CameraPlanner::_planElevatedMove(const Pose& destination,
                                                     std::uint32_t duration,
                                                     bool northAtViaPoint) const {
    const auto& camera = GetCamera(_view);
    // Without north at the via point the climb does all the turning, and the descent starts with
    // its final angles.
    const Pose via{controller::GetCameraPositionFitScreen(camera, camera.getAbsolutePosition(),
                                                          destination.position, kViaPointPadding),
                   northAtViaPoint ? EulerAngled::Zero() : destination.angles};
    const auto legDuration = static_cast<std::uint32_t>(duration * kLegShareOfDuration);

    const auto climb = makeKey(via, legDuration);
    // Height slows towards the via point and gathers speed after it, so the legs join without a
    // jolt in z.
    climb->setInterpolationMethod(InterpolationType::PositionZ, InterpolationMethod::CubicOut);
    if (northAtViaPoint) {
        climb->setInterpolationMethod(InterpolationType::Rotation, InterpolationMethod::CubicOut);
    }
    const auto descent = makeKey(destination, legDuration);
    descent->setInterpolationMethod(InterpolationType::PositionZ, InterpolationMethod::CubicIn);
    descent->setInterpolationMethod(InterpolationType::Rotation, InterpolationMethod::CubicIn);
    return {climb, descent};
}

CameraPlanner::Keys CameraPlanner::planRotation(const EulerAngled& angles,
                                                std::uint32_t duration) const {
    const EulerAngled destination = _withinLimits(angles);
    const auto key = std::make_shared<CameraTiltTransform>(_engine, _view);
    // Needed although the tilt key does not steer to this position: setting it makes the key
    // record the ground point that it holds at the centre.
    key->setPosition(GetCamera(_view).getPosition());
    key->setOrientation(GetQuaternionRollPitch(destination));
    // No shortest time applies here: a camera that already has these angles gets a key of 0 ms.
    key->setDuration(InterpolationType::All, duration != 0 ? duration : _turningTime(destination));
    return {key};
}

}  // namespace zarvo::app::api::animation
