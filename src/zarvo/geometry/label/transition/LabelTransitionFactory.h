#pragma once

#include <memory>

#include "zarvo/geometry/label/transition/ILabelTransition.h"
#include "zarvo/geometry/style/LabelStyleData.h"

namespace zarvo::geometry::label::transition {

/// Makes the animators. With any type but Fade and Scale a part comes and goes at once.
class LabelTransitionFactory {
public:
    LabelTransitionFactory() = delete;

    static std::shared_ptr<ILabelTransition> CreateEntranceIcon(style::TransitionType type);
    static std::shared_ptr<ILabelTransition> CreateEntranceText(style::TransitionType type);
    static std::shared_ptr<ILabelTransition> CreateExitIcon(style::TransitionType type);
    static std::shared_ptr<ILabelTransition> CreateExitText(style::TransitionType type);
};

}  // namespace zarvo::geometry::label::transition
