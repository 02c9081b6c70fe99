#pragma once

#include <cstdint>

#include "zarvo/scene/layer/policy/animation/ShapeAnimatorBase.h"

namespace zarvo::scene::layer::policy::animation {

/// Raises, at a steady rate, the diffuse alpha of the first renderable of each of a shape's meshes.
class FadeInShapeAnimator final : public ShapeAnimatorBase {
public:
    using ShapeAnimatorBase::ShapeAnimatorBase;
    ~FadeInShapeAnimator() override;

    std::shared_ptr<IShapeAnimator> clone() const override;

private:
    std::optional<Range> _begin(node::shape::IShape& shape) override;
    void _apply(node::shape::IShape& shape, double alpha) const override;
    double _ease(int elapsed, int duration) const override;
};

/// Sinks a shape by the height of its first mesh and lets it rise out of the ground.
class GrowUpShapeAnimator final : public ShapeAnimatorBase {
public:
    using ShapeAnimatorBase::ShapeAnimatorBase;

    std::shared_ptr<IShapeAnimator> clone() const override;

private:
    std::optional<Range> _begin(node::shape::IShape& shape) override;
    void _apply(node::shape::IShape& shape, double z) const override;
};

/// Flattens a shape and lets it stretch back to its height.
class ScaleUpShapeAnimator final : public ShapeAnimatorBase {
public:
    using ShapeAnimatorBase::ShapeAnimatorBase;

    std::shared_ptr<IShapeAnimator> clone() const override;

private:
    std::optional<Range> _begin(node::shape::IShape& shape) override;
    void _apply(node::shape::IShape& shape, double scale) const override;
};

/// Stands in where no animation is configured.
class EmptyShapeAnimator final : public base::object::ObjectBase<IShapeAnimator> {
public:
    void enable() override {}
    void disable() override {}
    void addShape(const std::shared_ptr<node::shape::IShape>&) override {}
    void removeShape(const std::shared_ptr<node::shape::IShape>&) override {}
    const ShapeAnimatorOption& getOption() const override { return kOption; }
    std::shared_ptr<IShapeAnimator> clone() const override;

    /// There is nothing to play, and no length to give it.
    virtual void animate() {}
    virtual void setDuration(std::int32_t) {}

private:
    static constexpr ShapeAnimatorOption kOption{};
};

}  // namespace zarvo::scene::layer::policy::animation
