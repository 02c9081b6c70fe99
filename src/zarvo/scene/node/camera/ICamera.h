#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/math/Forward.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/scene/node/INode.h"
#include "zarvo/scene/node/camera/lense/ILense.h"

namespace zarvo::scene::node::camera {

enum class CameraEvent : std::uint32_t {
    TransformUpdated = 0,
    /// isTilt() changed.
    TiltChanged = 1,
    /// Has terrains recompute their level heights. The camera does not send it by itself.
    ProjectionChanged = 2,
};

/// The node from which a scene is seen, looking along its -Z axis. Everything derived from it is
/// as of the last updateTransform(). Engine thread only.
class ICamera : public INode {
public:
    /// From the world to normalised device coordinates.
    [[nodiscard]] virtual Vector3d project(const Vector3d& point) const = 0;

    /// From normalised device coordinates to an offset from the camera, in world axes.
    [[nodiscard]] virtual Vector3d unproject(const Vector3d& point) const = 0;

    /// The screen's right and top as unit directions on the ground.
    [[nodiscard]] virtual const Vector2d& getRight() const = 0;
    [[nodiscard]] virtual const Vector2d& getTop() const = 0;
    [[nodiscard]] virtual Vector3d getAxisX() const = 0;

    [[nodiscard]] virtual const Frustumd& getFrustum() const = 0;
    [[nodiscard]] virtual const Matrix4d& getViewTransform() const = 0;
    [[nodiscard]] virtual const Matrix4d& getViewProjectionTransform() const = 0;

    /// The translation to the ground point under the camera.
    [[nodiscard]] virtual const Matrix4d& getTransformXY() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<lense::ILense>& getLense() const = 0;
    virtual void setLense(const std::shared_ptr<lense::ILense>& lense) = 0;

    /// The rotation about Z alone.
    [[nodiscard]] virtual const Quaternionf& getRollQuaternion() const = 0;

    /// Pitch about X and roll about Z; the yaw is always 0.
    [[nodiscard]] virtual const EulerAngled& getEulerOrientation() const = 0;

    /// Whether the pitch is a degree or more, either way.
    [[nodiscard]] virtual bool isTilt() const = 0;

    /// 0 looking straight down, 1 looking at the horizon.
    [[nodiscard]] virtual double getTiltWeight() const = 0;
};

}  // namespace zarvo::scene::node::camera
