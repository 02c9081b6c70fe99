#pragma once

#include <memory>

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

}  // namespace zarvo::app::api
