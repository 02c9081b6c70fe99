/*
 * Maps a transition type from the style to a new animator, separately for icon and text and for
 * entrance and exit. The four methods differ only in the animator types they pass to one shared
 * template.
 */
#include "zarvo/geometry/label/transition/LabelTransitionFactory.h"

#include "zarvo/geometry/label/transition/LabelAnimators.h"

namespace zarvo::geometry::label::transition {
namespace {

using style::TransitionType;

// The order of the arguments matters: swapping two of them still compiles, but picks the wrong
// animation.
template <class Empty, class Fade, class Scale>
std::shared_ptr<ILabelTransition> create(TransitionType type) {
    switch (type) {
        case TransitionType::Fade: return std::make_shared<Fade>();
        case TransitionType::Scale: return std::make_shared<Scale>();
        // Types other than Fade and Scale change at once, without animation, so callers never get
        // null.
        default: return std::make_shared<Empty>();
    }
}

}  // namespace

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateEntranceIcon(TransitionType type) {
    return create<EmptyIconAnimator, FadeInIconAnimator, ScaleUpIconAnimator>(type);
}

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateEntranceText(TransitionType type) {
    return create<EmptyTextAnimator, FadeInTextAnimator, ScaleUpTextAnimator>(type);
}

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateExitIcon(TransitionType type) {
    return create<EmptyIconAnimator, FadeOutIconAnimator, ScaleDownIconAnimator>(type);
}

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateExitText(TransitionType type) {
    return create<EmptyTextAnimator, FadeOutTextAnimator, ScaleDownTextAnimator>(type);
}

}  // namespace zarvo::geometry::label::transition
