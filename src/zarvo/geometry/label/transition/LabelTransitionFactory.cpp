#include "zarvo/geometry/label/transition/LabelTransitionFactory.h"

#include "zarvo/geometry/label/transition/LabelAnimators.h"

namespace zarvo::geometry::label::transition {
namespace {

using style::TransitionType;

template <class Fade, class Scale>
std::shared_ptr<ILabelTransition> create(TransitionType type, AnimatedPart part) {
    switch (type) {
        case TransitionType::Fade: return std::make_shared<Fade>(part);
        case TransitionType::Scale: return std::make_shared<Scale>(part);
        default: return std::make_shared<EmptyAnimator>(part);
    }
}

}  // namespace

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateEntranceIcon(TransitionType type) {
    return create<FadeInAnimator, ScaleUpAnimator>(type, AnimatedPart::Icon);
}

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateEntranceText(TransitionType type) {
    return create<FadeInAnimator, ScaleUpAnimator>(type, AnimatedPart::Text);
}

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateExitIcon(TransitionType type) {
    return create<FadeOutAnimator, ScaleDownAnimator>(type, AnimatedPart::Icon);
}

std::shared_ptr<ILabelTransition> LabelTransitionFactory::CreateExitText(TransitionType type) {
    return create<FadeOutAnimator, ScaleDownAnimator>(type, AnimatedPart::Text);
}

}  // namespace zarvo::geometry::label::transition
