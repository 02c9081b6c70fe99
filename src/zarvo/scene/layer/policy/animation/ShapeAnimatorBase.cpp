/*
 * Drives the animations that the derived classes define. addShape asks _begin for a range of
 * values, and each SceneUpdated event then advances the elapsed time, eases it and passes the
 * resulting value to _apply. A shape leaves the list when its time is up or when it is removed
 * early, in both cases after its end value was applied.
 */
#include "zarvo/scene/layer/policy/animation/ShapeAnimatorBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/math/interpolation/Interpolator.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::layer::policy::animation {

using node::shape::IShape;

ShapeAnimatorBase::ShapeAnimatorBase(view::IRenderView& view, const ShapeAnimatorOption& option)
    : _view(view), _option(option) {}

void ShapeAnimatorBase::enable() {
    // Keeps repeated calls from subscribing again.
    if (std::exchange(_enabled, true)) return;
    _doEnable();
}

void ShapeAnimatorBase::disable() {
    if (!std::exchange(_enabled, false)) return;
    _doDisable();
}

void ShapeAnimatorBase::_doEnable() {
    _onUpdate = _view.subscribe(view::ViewEvent::SceneUpdated, this, &ShapeAnimatorBase::onUpdate);
}

void ShapeAnimatorBase::_doDisable() {
    _onUpdate.reset();
}

void ShapeAnimatorBase::addShape(const std::shared_ptr<IShape>& shape) {
    if (std::ranges::find(_animations, shape, &Animation::shape) != _animations.end()) return;
    // Works while disabled as well: the shape then waits in the state that _begin gave it.
    if (const auto range = _begin(*shape)) _animations.push_back({shape, *range});
}

void ShapeAnimatorBase::removeShape(const std::shared_ptr<IShape>& shape) {
    const auto animation = std::ranges::find(_animations, shape, &Animation::shape);
    if (animation == _animations.end()) return;

    // A removed tile can come back from the memory cache, so it must not stay half way.
    _apply(*shape, animation->range.end);
    _animations.erase(animation);
}

// The curve is fast at first and slows down towards the end.
double ShapeAnimatorBase::_ease(int elapsed, int duration) const {
    math::interpolation::InterpolatorT<double, double> curve;
    curve.setMethod(math::interpolation::InterpolationMethod::CubicOut);
    curve.setDuration(duration);
    curve.setEndValue(1.0);
    curve.interpolate(elapsed);
    return curve.getCurrentValue();
}

// Calls the pure virtual _apply, so a derived class has to call this from its own destructor; in
// the base destructor the override is already gone.
void ShapeAnimatorBase::_removeAllShapes() {
    for (const Animation& animation : _animations) {
        _apply(*animation.shape, animation.range.end);
    }
    _animations.clear();
}

void ShapeAnimatorBase::onUpdate() {
    if (_animations.empty()) return;
    // Requests the next frame while shapes are moving; with an empty list the view is left to
    // rest.
    _view.needDrawingAtNextFrame();

    // At least 1, so that _ease can divide by it.
    const int duration = std::max(_option.duration, 1);
    // Without a duration, even a frame that took no time ends the animation.
    const int tick = duration == 1 ? 1 : _view.getTickMilliseconds();
    for (auto& [shape, range, elapsed] : _animations) {
        // The last step is cut to fit: at 290 of 300 with a tick of 16, only 10 are added. The
        // time thus ends exactly on the duration, which the equality test below relies on.
        elapsed += std::min(tick, duration - elapsed);
        _apply(*shape, std::lerp(range.start, range.end, _ease(elapsed, duration)));
    }
    std::erase_if(_animations,
                  [&](const Animation& animation) { return animation.elapsed == duration; });
}

}  // namespace zarvo::scene::layer::policy::animation
