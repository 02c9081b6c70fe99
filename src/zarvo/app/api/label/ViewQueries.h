#pragma once

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::api::label {

[[nodiscard]] float GetDisplayScale(const IAppEngine& engine);

/// The zoom level that the view shows; 0 while it has no tiles.
[[nodiscard]] int GetCurrentLevel(const view::IRenderView& view);

}  // namespace zarvo::app::api::label
