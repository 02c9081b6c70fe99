#pragma once

#include <cstdint>

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/Forward.h"

namespace zarvo::scene::node::camera::lense {

enum class LenseType : std::int32_t { Perspective = 0, Orthogonal = 1 };

/// A camera's projection. Settings take effect with the next buildTransform(); angles are radians.
class ILense : public virtual base::object::IObject {
public:
    /// Between camera space and normalised device coordinates.
    [[nodiscard]] virtual Vector3d project(const Vector3d& point) const = 0;
    [[nodiscard]] virtual Vector3d unproject(const Vector3d& point) const = 0;

    /// Returns whether the transforms had to be rebuilt.
    virtual bool buildTransform() = 0;
    [[nodiscard]] virtual const Matrix4d& getProjectionTransform() const = 0;
    [[nodiscard]] virtual const Matrix4d& getUnprojectionTransform() const = 0;

    /// Half the visible extent per unit of distance: tan(fov / 2).
    [[nodiscard]] virtual double getTanWeight() const = 0;

    /// The cosine of the whole field of view.
    [[nodiscard]] virtual double getCosWeight() const = 0;
    [[nodiscard]] virtual LenseType getType() const = 0;

    [[nodiscard]] virtual double getNear() const = 0;
    virtual void setNear(double distance) = 0;
    [[nodiscard]] virtual double getFar() const = 0;
    virtual void setFar(double distance) = 0;
    [[nodiscard]] virtual double getFov() const = 0;
    virtual void setFov(double fov) = 0;
    [[nodiscard]] virtual double getAspectRatio() const = 0;
    virtual void setAspectRatio(double ratio) = 0;

    /// Whether the field of view is the vertical one.
    [[nodiscard]] virtual bool getUseFovY() const = 0;
    virtual void setUseFovY(bool useFovY) = 0;
};

}  // namespace zarvo::scene::node::camera::lense
