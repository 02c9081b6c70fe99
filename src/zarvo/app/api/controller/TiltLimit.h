#pragma once

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::controller {

/// `tilt` held between the map view's limits, of which the lower wins if they cross.
[[nodiscard]] double LimitTilt(const IAppEngine& engine, const view::IRenderView& view,
                               double tilt);

}  // namespace zarvo::app::api::controller
