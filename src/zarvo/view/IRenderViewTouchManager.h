#pragma once

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/Forward.h"

namespace zarvo::view {

/// Turns the taps and focus changes that the input system reports into events of a render view.
class IRenderViewTouchManager : public virtual base::object::IObject {
public:
    /// Dispatches ViewEvent::Tapped.
    virtual void sendTapEvent(const Vector2f& point) = 0;
    /// Dispatches ViewEvent::FocusChanged, unless the focus stays as it is.
    virtual void setFocus(bool focused, const Vector2f& point) = 0;
    [[nodiscard]] virtual bool isFocused() const = 0;
};

}  // namespace zarvo::view
