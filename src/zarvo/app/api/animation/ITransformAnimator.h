#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::scene::node {
class INode;
}

namespace zarvo::app::api::animation {

class IKeyTransform;
class INodeConstraintor;

enum class TransformAnimatorEvent : std::uint32_t {
    Started = 0,
    Stopped = 1,  ///< By `stop`, or because the last key is over.
    Paused = 2,
    Resumed = 3,
};

enum class TransformAnimatorStatus : std::uint32_t { Stopped = 0, Running = 1, Paused = 2 };

/// Plays key transforms on a node, one after the other, and applies its constraints in order after
/// every step. Times are milliseconds. Frame thread only.
class ITransformAnimator : public virtual base::event::IEventDispatcher {
public:
    /// Plays from the first key unless it is running. Throws std::out_of_range without a key.
    virtual void start() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Does nothing unless it is running.
    virtual void stop() = 0;
    [[nodiscard]] virtual TransformAnimatorStatus getStatus() const = 0;
    [[nodiscard]] bool isRunning() const { return getStatus() == TransformAnimatorStatus::Running; }

    virtual void setNode(std::shared_ptr<scene::node::INode> node) = 0;
    [[nodiscard]] virtual const std::shared_ptr<scene::node::INode>& getNode() const = 0;

    virtual void addKeyTransform(std::shared_ptr<IKeyTransform> key) = 0;
    virtual void clearKeyTransform() = 0;
    [[nodiscard]] virtual std::size_t getCurrentKeyIndex() const = 0;
    /// Throws std::out_of_range once the last key is over.
    [[nodiscard]] virtual const std::shared_ptr<IKeyTransform>& getCurrentKeyTransform() const = 0;

    virtual void addConstraintor(std::shared_ptr<INodeConstraintor> constraintor) = 0;
    virtual void clearConstraintor() = 0;

    /// How far into the key `start` and `resetTime` put the animation.
    virtual void setTimeOffset(std::uint32_t offset) = 0;
    virtual void resetTime() = 0;
    /// Within the current key.
    [[nodiscard]] virtual std::uint32_t getElapsedTime() const = 0;
};

}  // namespace zarvo::app::api::animation
