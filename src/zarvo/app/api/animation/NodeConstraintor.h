#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::scene::node {
class INode;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::animation {

/// A correction that a transform animator applies to its node after every step.
class INodeConstraintor : public virtual base::object::IObject {
public:
    virtual void constraint(scene::node::INode& node) = 0;
};

/// A constraint on the camera of a map view, which must outlive it. Other nodes pass unchanged.
class NodeConstraintorBase : public base::object::ObjectBase<INodeConstraintor> {
public:
    explicit NodeConstraintorBase(const view::IRenderView& view) : _view(view) {}

    void constraint(scene::node::INode& node) final;

protected:
    virtual void _doConstraint(scene::node::camera::ICamera& camera) = 0;

    const view::IRenderView& _view;
};

/// Keeps the camera within the terrain's heights and area.
class CameraPositionConstraintor final : public NodeConstraintorBase {
public:
    using NodeConstraintorBase::NodeConstraintorBase;

private:
    void _doConstraint(scene::node::camera::ICamera& camera) override;
};

/// Keeps the clipping planes fitted to the camera's height and tilt.
class CameraNearFarConstraintor final : public NodeConstraintorBase {
public:
    using NodeConstraintorBase::NodeConstraintorBase;

private:
    void _doConstraint(scene::node::camera::ICamera& camera) override;
};

/// Keeps a map point under a screen point while the camera turns, as far as the other two
/// constraints allow; it applies those as well.
class RotatedCameraPositionConstraintor final : public NodeConstraintorBase {
public:
    using NodeConstraintorBase::NodeConstraintorBase;

    void setScreenBasePoint(const Vector2d& point) { _screenPoint = point; }
    void setBasePosition(const Vector3d& position) { _basePosition = position; }

private:
    void _doConstraint(scene::node::camera::ICamera& camera) override;

    Vector2d _screenPoint;
    Vector3d _basePosition;
};

}  // namespace zarvo::app::api::animation
