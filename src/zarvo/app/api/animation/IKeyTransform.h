#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/Forward.h"
#include "zarvo/math/interpolation/InterpolationMethod.h"

namespace zarvo::scene::node {
class INode;
}

namespace zarvo::app::api::animation {

/// Selects components of a key transform.
enum class InterpolationType : std::int32_t {
    All = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 3,
    Position = 4,
    Scale = 5,
    Rotation = 6,
};

/// One leg of an animation: takes a node from the pose it is found in to a target pose, each
/// component with its own duration and easing. Times are milliseconds.
class IKeyTransform : public virtual base::object::IObject {
public:
    /// Poses the node as at `time` into the key, and tells whether the key is over.
    virtual bool animate(std::uint32_t time) = 0;

    /// Takes the node's present pose as the start.
    virtual void setNode(const std::shared_ptr<scene::node::INode>& node) = 0;
    virtual void setStartPosition(const Vector3d& position) = 0;
    virtual void setStartOrientation(const Quaterniond& orientation) = 0;
    virtual void setStartScale(const Vector3d& scale) = 0;

    virtual void setPosition(const Vector3d& position) = 0;
    virtual void setOrientation(const Quaterniond& orientation) = 0;
    virtual void setScale(const Vector3d& scale) = 0;

    virtual void setInterpolationMethod(InterpolationType type,
                                        math::interpolation::InterpolationMethod method) = 0;
    /// Setting all components sets the key's duration; setting some can only lengthen it.
    virtual void setDuration(InterpolationType type, std::uint32_t duration) = 0;
    [[nodiscard]] virtual std::uint32_t getDuration() const = 0;

    virtual void enableTranslate(bool enable) = 0;
    virtual void enableRotate(bool enable) = 0;
    virtual void enableScale(bool enable) = 0;
};

}  // namespace zarvo::app::api::animation
