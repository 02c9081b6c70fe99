#pragma once

#include <memory>
#include <string>

#include "zarvo/view/IRenderView.h"

namespace zarvo::view {
class IViewScene;
}

namespace zarvo::view::factory {

/// A view that is not yet initialised; it makes its scene, labels and content through `scene` when
/// it initialises. The device must outlive its `release`.
[[nodiscard]] std::shared_ptr<IRenderView> CreateRenderView(
    std::string name, graphics::device::IGraphicsDevice& device, std::unique_ptr<IViewScene> scene,
    std::shared_ptr<geometry::font::IFontManager> fontManager);

}  // namespace zarvo::view::factory
