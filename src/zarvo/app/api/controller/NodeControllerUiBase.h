#pragma once

#include <string>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/controller/INodeController.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/base/event/EventListener.h"

namespace zarvo::app::api::controller {

/// What ties a controller to its view: it announces its moves there, and is disabled when the view
/// is hidden. Showing the view again does not enable it.
class NodeControllerUiBase : public ApiObjectBase<INodeController> {
public:
    using GestureType = input::touch::GestureType;

    [[nodiscard]] const std::string& getName() const override { return getId(); }

    void start() override;
    void stop() override;

protected:
    NodeControllerUiBase(IAppEngine* engine, view::IRenderView* view, GestureType gestureType,
                         std::string name);

    void _doInitialize() override;
    void _doRelease() override;

    /// The cause that its moves are announced with.
    GestureType _gestureType;

private:
    void onChangedRenderViewVisible(const base::event::Event& event);

    base::event::Subscription _visibility;
    bool _moving = false;
};

}  // namespace zarvo::app::api::controller
