#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/transition/ILabelTransition.h"

namespace zarvo::geometry::label {
class ILabelPart;
}

namespace zarvo::geometry::label::transition {

enum class AnimatedPart { Icon, Text };

/// What every animator has: the part of a label that it works on, and a speed.
class LabelTransitionBase : public base::object::ObjectBase<ILabelTransition> {
public:
    explicit LabelTransitionBase(AnimatedPart part) : _part(part) {}

    void setDruation(int milliseconds) override;

protected:
    [[nodiscard]] ILabelPart& _partOf(ILabel& label) const;
    [[nodiscard]] const ILabelPart& _partOf(const ILabel& label) const;
    [[nodiscard]] float _changeIn(float step) const { return _speed * step; }

private:
    AnimatedPart _part;
    /// Per second, so a full fade takes 400 ms.
    float _speed = 2.5f;
};

/// Shows the part at once and in full, and lets it vanish at once.
class EmptyAnimator : public LabelTransitionBase {
public:
    using LabelTransitionBase::LabelTransitionBase;

    bool needAnimation(const ILabel& label) const override;
    void initializeLabel(ILabel& target, const ILabel& source) const override;
    bool update(ILabel& label, float step) const override;
};

/// Raises the alpha from 0 to the label's own opacity.
class FadeInAnimator : public LabelTransitionBase {
public:
    using LabelTransitionBase::LabelTransitionBase;

    bool needAnimation(const ILabel& label) const override;
    void initializeLabel(ILabel& target, const ILabel& source) const override;
    bool update(ILabel& label, float step) const override;
};

/// Lowers the alpha to 0.
class FadeOutAnimator : public LabelTransitionBase {
public:
    using LabelTransitionBase::LabelTransitionBase;

    bool needAnimation(const ILabel& label) const override;
    void initializeLabel(ILabel& target, const ILabel& source) const override;
    bool update(ILabel& label, float step) const override;
};

/// Raises scale and alpha from 0.3 to 1. Meanwhile the part is neither turned nor moved.
class ScaleUpAnimator : public LabelTransitionBase {
public:
    using LabelTransitionBase::LabelTransitionBase;

    bool needAnimation(const ILabel& label) const override;
    void initializeLabel(ILabel& target, const ILabel& source) const override;
    bool update(ILabel& label, float step) const override;
};

/// Lowers scale and alpha to 0.3. Meanwhile the part is neither turned nor moved.
class ScaleDownAnimator : public LabelTransitionBase {
public:
    using LabelTransitionBase::LabelTransitionBase;

    bool needAnimation(const ILabel& label) const override;
    void initializeLabel(ILabel& target, const ILabel& source) const override;
    bool update(ILabel& label, float step) const override;
};

/// An animator of one part. One instance serves that part of every label of a view.
template <class Animator, AnimatedPart Part>
class PartAnimator final : public Animator {
public:
    PartAnimator() : Animator(Part) {}
};

using EmptyIconAnimator = PartAnimator<EmptyAnimator, AnimatedPart::Icon>;
using EmptyTextAnimator = PartAnimator<EmptyAnimator, AnimatedPart::Text>;
using FadeInIconAnimator = PartAnimator<FadeInAnimator, AnimatedPart::Icon>;
using FadeInTextAnimator = PartAnimator<FadeInAnimator, AnimatedPart::Text>;
using ScaleUpIconAnimator = PartAnimator<ScaleUpAnimator, AnimatedPart::Icon>;
using ScaleUpTextAnimator = PartAnimator<ScaleUpAnimator, AnimatedPart::Text>;
using FadeOutIconAnimator = PartAnimator<FadeOutAnimator, AnimatedPart::Icon>;
using FadeOutTextAnimator = PartAnimator<FadeOutAnimator, AnimatedPart::Text>;
using ScaleDownIconAnimator = PartAnimator<ScaleDownAnimator, AnimatedPart::Icon>;
using ScaleDownTextAnimator = PartAnimator<ScaleDownAnimator, AnimatedPart::Text>;

}  // namespace zarvo::geometry::label::transition
