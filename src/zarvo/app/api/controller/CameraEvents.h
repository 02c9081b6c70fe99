#pragma once

#include <memory>

#include "zarvo/app/event/CameraApplicationEvent.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::controller {

/// Where the moves of the view's camera are announced; null while the view has no manager.
[[nodiscard]] std::shared_ptr<base::event::IEventDispatcher> GetCameraMoveDispatcher(
    const IAppEngine& engine, const view::IRenderView& view);

/// Announces `type` with the camera's present pose. GestureType::None stands for the host.
void SendCameraMoveEvent(const IAppEngine& engine, const view::IRenderView& view,
                         base::object::IObject& sender, event::CameraMoveEventType type,
                         input::touch::GestureType cause);

}  // namespace zarvo::app::api::controller
