#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/layer/policy/animation/IShapeAnimator.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::layer::policy::animation {

/// Moves one value of each of its shapes from a start to an end, a frame of the view at a time,
/// and keeps the view drawing meanwhile. It must not outlive the view.
class ShapeAnimatorBase : public base::object::ObjectBase<IShapeAnimator> {
public:
    ShapeAnimatorBase(view::IRenderView& view, const ShapeAnimatorOption& option);

    /// A second call does nothing.
    void enable() override;
    /// The shapes stay, and carry on when enabled again.
    void disable() override;

    /// A shape that is being animated already just carries on.
    void addShape(const std::shared_ptr<node::shape::IShape>& shape) override;
    void removeShape(const std::shared_ptr<node::shape::IShape>& shape) override;
    const ShapeAnimatorOption& getOption() const override { return _option; }

    /// Advances every shape by the view's frame step; listens to the view while enabled.
    void onUpdate();

protected:
    /// Starts and stops listening to the view's frames.
    virtual void _doEnable();
    virtual void _doDisable();

    struct Range {
        double start = 0.0;
        double end = 0.0;
    };

    /// Readies a new shape and returns the way that its value is to go, or nothing to leave it be.
    virtual std::optional<Range> _begin(node::shape::IShape& shape) = 0;
    virtual void _apply(node::shape::IShape& shape, double value) const = 0;

    /// The share of the way that is covered after `elapsed` of `duration` milliseconds.
    [[nodiscard]] virtual double _ease(int elapsed, int duration) const;

    /// Leaves every shape in its final state.
    void _removeAllShapes();
    [[nodiscard]] view::IRenderView& _getView() const { return _view; }

private:
    struct Animation {
        std::shared_ptr<node::shape::IShape> shape;
        Range range;
        int elapsed = 0;
    };

    view::IRenderView& _view;
    ShapeAnimatorOption _option;
    std::vector<Animation> _animations;
    bool _enabled = false;
    base::event::Subscription _onUpdate;
};

}  // namespace zarvo::scene::layer::policy::animation
