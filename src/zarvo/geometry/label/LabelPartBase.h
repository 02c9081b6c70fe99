#pragma once

#include <memory>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/ILabelPart.h"
#include "zarvo/geometry/label/LabelAnchor.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/point/PointTransform.h"
#include "zarvo/geometry/label/transition/Transition.h"
#include "zarvo/physics/chunk/LabelChunk.h"

namespace zarvo::geometry::label {

/// What all icons and texts share. I is IIcon or IText, and Chunk the kind of their screen area.
template <class I, class Chunk>
class LabelPartBase : public base::object::ObjectBase<I> {
public:
    LabelPartBase(const LabelPartBase&) = delete;

    /// The result of a pick may keep the chunk for longer than the label lives.
    ~LabelPartBase() override { _chunk->reset(); }

    /// Derived classes also drop their images.
    void reset() override {
        LabelRevision::Bump();
        _alpha = 1.0f;
        _transform.reset();
        _chunk->reset();
    }

    void setPadding(float padding) override {
        _chunk->setPadding(padding);
        LabelRevision::Bump();
    }
    const std::shared_ptr<physics::chunk::ILabelChunk>& getChunk() override { return _sharedChunk; }

    const transition::Transition& getTransition() const override { return _transition; }
    void setTransition(const transition::Transition& transition) override {
        LabelRevision::Bump();
        _transition = transition;
    }
    float getAlpha() const override { return _alpha; }
    void setAlpha(float alpha) override { _alpha = alpha; }
    void setDimmed(bool dimmed) { _dimmed = dimmed; }

    ITransform& getTransform() override { return _transform; }
    const ITransform& getTransform() const override { return _transform; }
    const TransformData& getTransformData() const override { return _transform.getData(); }

protected:
    /// `anchor` is that of the label in which the part lives.
    explicit LabelPartBase(const LabelAnchor& anchor) : _anchor(anchor), _transform(*anchor.view) {}

    void _copyFrom(const LabelPartBase& other) {
        LabelRevision::Bump();
        _alpha = other._alpha;
        _dimmed = other._dimmed;
        _transition = other._transition;
        _transform.copyFrom(other._transform);
    }

    const LabelAnchor& _anchor;
    const std::shared_ptr<Chunk> _chunk = std::make_shared<Chunk>();
    /// The same, handed out without a count of its own, which would cost every competing label
    /// an atomic write to a chunk that is otherwise only read.
    const std::shared_ptr<physics::chunk::ILabelChunk> _sharedChunk = _chunk;
    float _alpha = 1.0f;
    bool _dimmed = false;
    transition::Transition _transition;
    PointTransform _transform;
};

}  // namespace zarvo::geometry::label
