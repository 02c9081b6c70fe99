#pragma once

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::event {

/// Something happened at a point of a view, which is not owned.
class RenderViewEvent : public base::event::Event {
public:
    using Event::Event;

    [[nodiscard]] view::IRenderView* getRenderView() const { return _view; }
    void setRenderView(view::IRenderView* view) { _view = view; }
    /// In pixels from the view's top left corner.
    [[nodiscard]] const Vector2f& getPoint() const { return _point; }
    void setPoint(const Vector2f& point) { _point = point; }

private:
    view::IRenderView* _view = nullptr;
    Vector2f _point;
};

class MultiTouchApplicationEvent final : public RenderViewEvent {
public:
    using RenderViewEvent::RenderViewEvent;

    [[nodiscard]] int getTouchCount() const { return _touchCount; }
    void setTouchCount(int count) { _touchCount = count; }

private:
    int _touchCount = 0;
};

}  // namespace zarvo::app::event
