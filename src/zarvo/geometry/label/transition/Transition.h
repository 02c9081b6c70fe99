#pragma once

namespace zarvo::geometry::label::transition {

class ILabelTransition;

/// The animators of one label part. The view's label manager owns them.
struct Transition {
    ILabelTransition* entrance = nullptr;
    ILabelTransition* exit = nullptr;
};

}  // namespace zarvo::geometry::label::transition
