#pragma once

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/geometry/label/transition/Transition.h"

namespace zarvo::geometry::label::transition {

/// Lets the icon or the text of labels appear or disappear. All progress is kept in the part's
/// alpha and scale, so one animator serves every label of a view, on any thread.
class ILabelTransition : public virtual base::object::IObject {
public:
    /// Whether the part's present state calls for this animation.
    [[nodiscard]] virtual bool needAnimation(const ILabel& label) const = 0;

    /// Puts the target's part into the starting state; an exit starts from how `source` looks.
    virtual void initializeLabel(ILabel& target, const ILabel& source) const = 0;

    /// Advances the part by `step` seconds and returns whether the animation is still running.
    virtual bool update(ILabel& label, float step) const = 0;

    /// How long a change from 0 to 1 takes; must be positive. Engine thread only.
    virtual void setDruation(int milliseconds) = 0;
};

}  // namespace zarvo::geometry::label::transition
