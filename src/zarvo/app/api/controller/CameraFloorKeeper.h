#pragma once

#include <vector>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::controller {

/// Lifts the camera of a map view to its floor when the ground under it rises while it stands
/// still, as heights arrive or come back, and announces the lift as a move of its own. While
/// another move is under way it waits: that move corrects the camera as it goes, and whatever is
/// left is lifted once the last move has ended. Owned by the view's camera manager; engine thread.
class CameraFloorKeeper final : public base::object::ObjectBase<> {
public:
    CameraFloorKeeper(IAppEngine& engine, view::IRenderView& view) : _engine(engine), _view(view) {}

    /// Looks at the camera in every frame until `disable`.
    void enable();
    void disable();

private:
    void _onMoveStarted(const base::event::Event& event);
    void _onMoveEnded(const base::event::Event& event);
    void _keepAboveFloor();

    IAppEngine& _engine;
    view::IRenderView& _view;
    /// Those whose moves have started and not yet ended. Never dereferenced.
    std::vector<const base::object::IObject*> _moving;
    base::event::Subscription _onFrame;
    base::event::Subscription _onStarted;
    base::event::Subscription _onEnded;
};

}  // namespace zarvo::app::api::controller
