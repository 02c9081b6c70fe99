#pragma once

#include <cstdint>
#include <string>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::scene::node {

enum class NodeEvent : std::uint32_t {
    TransformUpdated = 0,
};

/// Something placed in the scene. Nodes form no hierarchy, so the "absolute" values are their own.
/// The model transform follows position, orientation and scale only in updateTransform().
class INode : public virtual base::event::IEventDispatcher {
public:
    INode() = default;
    INode(const INode&) = delete;
    INode& operator=(const INode&) = delete;

    /// Moves along the node's own axes.
    virtual void translate(const Vector3d& offset) = 0;

    /// Turns in the node's own frame.
    virtual void rotate(const Quaterniond& rotation) = 0;
    virtual void resize(const Vector3d& factors) = 0;

    /// Puts the node at `eye`, facing `target`.
    virtual void lookAt(const Vector3d& eye, const Vector3d& target, const Vector3d& up) = 0;

    /// Rebuilds the model transform and dispatches NodeEvent::TransformUpdated.
    virtual void updateTransform() = 0;

    virtual void setPosition(const Vector3d& position) = 0;
    virtual void setScale(const Vector3d& scale) = 0;
    virtual void setOrientation(const Quaterniond& orientation) = 0;

    [[nodiscard]] virtual const Vector3d& getAbsolutePosition() const = 0;
    [[nodiscard]] virtual const Vector3d& getAbsoluteScale() const = 0;
    [[nodiscard]] virtual const Quaterniond& getAbsoluteOrientation() const = 0;
    [[nodiscard]] virtual const Matrix4d& getAbsoluteModelTransform() const = 0;

    [[nodiscard]] const Vector3d& getPosition() const { return getAbsolutePosition(); }
    [[nodiscard]] const Vector3d& getScale() const { return getAbsoluteScale(); }
    [[nodiscard]] const Quaterniond& getOrientation() const { return getAbsoluteOrientation(); }

    /// The Z column of the model transform, scale included.
    [[nodiscard]] virtual Vector3d getAxisZ() const = 0;

    [[nodiscard]] virtual const std::string& getName() const = 0;
    virtual void setName(const std::string& name) = 0;
};

}  // namespace zarvo::scene::node
