/*
 * Moves the alpha and scale of one label part step by step, for labels that appear or disappear.
 * initializeLabel sets the starting values, then update is called with the elapsed seconds until
 * it returns false. Each running animator clamps to its end value and then asks its own
 * needAnimation whether to go on, so the end values and the thresholds tested there must match.
 * The scale animators also swap the part's transform while they run.
 */
#include "zarvo/geometry/label/transition/LabelAnimators.h"

#include <algorithm>

#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/ITransform.h"
#include "zarvo/geometry/label/TransformData.h"

namespace zarvo::geometry::label::transition {
namespace {

constexpr float kInvisibleAlpha = 0.01f;
/// The scale and the alpha at the small end of a scale animation.
constexpr float kShrunk = 0.3f;
// Lies just above kShrunk, so that a scale clamped to 0.3 counts as finished despite small
// rounding errors.
constexpr float kNearlyShrunk = 0.301f;

// Reading x is enough here, as the setScale below gives both axes the same value.
float scaleOf(const ILabelPart& part) {
    return part.getTransformData().scale.x;
}

void setScale(ILabelPart& part, float scale) {
    part.getTransform().setScale({scale, scale});
}

// Selects a transform of scale alone, keeping the source's method, before the starting scale is
// set on it.
void startScaling(ILabelPart& part, const ILabelPart& source, const Vector2f& scale, float alpha) {
    part.getTransform().selectTransform({TransformType::S, source.getTransformData().info.method});
    part.getTransform().setScale(scale);
    part.setAlpha(alpha);
}

}  // namespace

// Turns a duration into a change per second: 200 ms gives 5, so a step of 0.05 s changes a value
// by 0.25.
void LabelTransitionBase::setDruation(int milliseconds) {
    _speed = 1000.0f / static_cast<float>(milliseconds);
}

ILabelPart& LabelTransitionBase::_partOf(ILabel& label) const {
    if (_part == AnimatedPart::Icon) return label.getIcon();
    return label.getText();
}

const ILabelPart& LabelTransitionBase::_partOf(const ILabel& label) const {
    if (_part == AnimatedPart::Icon) return label.getConstIcon();
    return label.getConstText();
}

bool EmptyAnimator::needAnimation(const ILabel&) const {
    return false;
}

void EmptyAnimator::initializeLabel(ILabel& target, const ILabel&) const {
    _partOf(target).setAlpha(1.0f);
    setScale(_partOf(target), 1.0f);
}

bool EmptyAnimator::update(ILabel&, float) const {
    return false;
}

bool FadeInAnimator::needAnimation(const ILabel& label) const {
    return _partOf(label).getAlpha() < label.getData().alpha;
}

void FadeInAnimator::initializeLabel(ILabel& target, const ILabel&) const {
    _partOf(target).setAlpha(0.0f);
}

// The sum is capped at the label's own alpha, which is also what needAnimation compares with. With
// an alpha of 0.6 and a speed of 2.5, steps of 0.1 s give 0.25, 0.5 and 0.6, and the third returns
// false.
bool FadeInAnimator::update(ILabel& label, float step) const {
    ILabelPart& part = _partOf(label);
    part.setAlpha(std::min(part.getAlpha() + _changeIn(step), label.getData().alpha));
    return needAnimation(label);
}

// An alpha of 0.01 or less counts as gone, so a fade may end slightly above 0.
bool FadeOutAnimator::needAnimation(const ILabel& label) const {
    return _partOf(label).getAlpha() > kInvisibleAlpha;
}

void FadeOutAnimator::initializeLabel(ILabel& target, const ILabel& source) const {
    _partOf(target).setAlpha(_partOf(source).getAlpha());
}

bool FadeOutAnimator::update(ILabel& label, float step) const {
    ILabelPart& part = _partOf(label);
    part.setAlpha(std::max(part.getAlpha() - _changeIn(step), 0.0f));
    return needAnimation(label);
}

bool ScaleUpAnimator::needAnimation(const ILabel& label) const {
    return scaleOf(_partOf(label)) < 1.0f;
}

void ScaleUpAnimator::initializeLabel(ILabel& target, const ILabel& source) const {
    startScaling(_partOf(target), _partOf(source), {kShrunk, kShrunk}, kShrunk);
}

// Scale alone decides when this ends. From 0.3 at a speed of 2.5 it takes 0.7 / 2.5 = 0.28 s.
bool ScaleUpAnimator::update(ILabel& label, float step) const {
    ILabelPart& part = _partOf(label);
    setScale(part, std::min(scaleOf(part) + _changeIn(step), 1.0f));
    part.setAlpha(std::min(part.getAlpha() + _changeIn(step), 1.0f));
    if (needAnimation(label)) return true;

    // Puts back the part's full transform, which startScaling had replaced by scale alone.
    part.getTransform().selectTransform(part.getTransformData().info);
    return false;
}

bool ScaleDownAnimator::needAnimation(const ILabel& label) const {
    return scaleOf(_partOf(label)) > kNearlyShrunk;
}

// Starts from the source's present scale and alpha, so an exit that interrupts an entrance goes on
// without a jump.
void ScaleDownAnimator::initializeLabel(ILabel& target, const ILabel& source) const {
    const ILabelPart& shown = _partOf(source);
    startScaling(_partOf(target), shown, shown.getTransformData().scale, shown.getAlpha());
}

bool ScaleDownAnimator::update(ILabel& label, float step) const {
    ILabelPart& part = _partOf(label);
    setScale(part, std::max(scaleOf(part) - _changeIn(step), kShrunk));
    part.setAlpha(std::max(part.getAlpha() - _changeIn(step), kShrunk));
    return needAnimation(label);
}

}  // namespace zarvo::geometry::label::transition
