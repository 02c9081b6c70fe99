#pragma once

#include <memory>
#include <string>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::base::event {
class IEventDispatcher;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api {

/// The dispatcher of the panorama view's panorama events, or null while the view has none.
[[nodiscard]] std::shared_ptr<base::event::IEventDispatcher> GetPanoramaEventDispatcher(
    const IAppEngine& engine, const view::IRenderView& view);

/// The billboard layer of the world-anchored panels of a panorama manager, named after it.
[[nodiscard]] std::shared_ptr<scene::layer::ILayer> MakeOverlayLayer(const IAppEngine& engine,
                                                                     view::IRenderView& view,
                                                                     const std::string& ownerName,
                                                                     int zOrder);

/// What an overlay manager listens to while it is enabled: the panorama-changed events and the
/// start of each draw, when its panels turn towards the camera.
struct OverlayListeners {
    std::shared_ptr<base::event::EventListener> panoramaUpdate;
    std::shared_ptr<base::event::EventListener> preDraw;
};

/// Has the layer drawn and the listeners called.
void EnableOverlay(const IAppEngine& engine, view::IRenderView& view, scene::layer::ILayer& layer,
                   const OverlayListeners& listeners);
void DisableOverlay(const IAppEngine& engine, view::IRenderView& view,
                    const scene::layer::ILayer& layer, const OverlayListeners& listeners);

}  // namespace zarvo::app::api
