#pragma once

#include <utility>
#include <vector>

#include "zarvo/app/api/animation/ITransformAnimator.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/toolkit/TimerT.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::api::animation {

/// Everything of a transform animator but who steps it. Time left over at the end of a key carries
/// into the next, and keys that a long frame passes over are skipped.
class TransformAnimatorBase : public base::event::EventDispatcherBase<ITransformAnimator> {
public:
    ~TransformAnimatorBase() override;

    void start() override;
    void pause() override;
    void resume() override;
    void stop() final;
    [[nodiscard]] TransformAnimatorStatus getStatus() const final { return _status; }

    void setNode(std::shared_ptr<scene::node::INode> node) override { _node = std::move(node); }
    [[nodiscard]] const std::shared_ptr<scene::node::INode>& getNode() const override {
        return _node;
    }

    void addKeyTransform(std::shared_ptr<IKeyTransform> key) override {
        _keys.push_back(std::move(key));
    }
    void clearKeyTransform() override { _keys.clear(); }
    [[nodiscard]] std::size_t getCurrentKeyIndex() const override { return _keyIndex; }
    [[nodiscard]] const std::shared_ptr<IKeyTransform>& getCurrentKeyTransform() const override {
        return _keys.at(_keyIndex);
    }

    void addConstraintor(std::shared_ptr<INodeConstraintor> constraintor) override {
        _constraintors.push_back(std::move(constraintor));
    }
    void clearConstraintor() override { _constraintors.clear(); }

    void setTimeOffset(std::uint32_t offset) override { _timeOffset = offset; }
    void resetTime() override;
    [[nodiscard]] std::uint32_t getElapsedTime() const override { return _elapsed; }

protected:
    /// With an engine it steps itself in every frame's update.
    explicit TransformAnimatorBase(IAppEngine* engine) : _engine(engine) {}

    /// Advances by the time since the last step, if it is running.
    void _doUpdate();

private:
    void _enter(TransformAnimatorStatus status);
    bool _animate(std::uint32_t time);
    void _leaveKey();

    IAppEngine* _engine;
    std::shared_ptr<scene::node::INode> _node;
    std::vector<std::shared_ptr<IKeyTransform>> _keys;
    std::vector<std::shared_ptr<INodeConstraintor>> _constraintors;
    std::shared_ptr<IKeyTransform> _key;
    std::size_t _keyIndex = 0;

    TransformAnimatorStatus _status = TransformAnimatorStatus::Stopped;
    base::toolkit::Timer _frameTimer;
    std::uint32_t _elapsed = 0;
    std::uint32_t _timeOffset = 0;
    base::event::Subscription _onFrame;
};

/// Steps itself with the frames of an engine, which must outlive it.
class TransformAnimator final : public TransformAnimatorBase {
public:
    explicit TransformAnimator(IAppEngine& engine) : TransformAnimatorBase(&engine) {}
};

/// Steps when its owner says so.
class PassiveTransformAnimator final : public TransformAnimatorBase {
public:
    PassiveTransformAnimator() : TransformAnimatorBase(nullptr) {}

    void update() { _doUpdate(); }
};

}  // namespace zarvo::app::api::animation
