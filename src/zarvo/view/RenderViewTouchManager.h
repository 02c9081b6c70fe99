#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/view/IRenderViewTouchManager.h"

namespace zarvo::view {

class IRenderView;

/// Keeps the focus flag of the render view that owns it and dispatches its touch events.
class RenderViewTouchManager final : public base::object::ObjectBase<IRenderViewTouchManager> {
public:
    explicit RenderViewTouchManager(IRenderView& view) : _view(view) {}

    void sendTapEvent(const Vector2f& point) override;
    void setFocus(bool focused, const Vector2f& point) override;
    bool isFocused() const override { return _focused; }

private:
    IRenderView& _view;
    bool _focused = false;
};

}  // namespace zarvo::view
