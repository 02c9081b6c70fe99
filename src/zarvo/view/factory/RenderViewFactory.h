#pragma once

#include <memory>
#include <string>

#include "zarvo/view/IRenderView.h"

namespace zarvo::content {
struct ContentManagerOption;
}

namespace zarvo::view::factory {

/// A view that is not yet initialised. The device must outlive its `release`.
[[nodiscard]] std::shared_ptr<IRenderView> CreateRenderView(
    std::string name, graphics::device::IGraphicsDevice& device,
    const content::ContentManagerOption& option,
    std::shared_ptr<geometry::font::IFontManager> fontManager);

}  // namespace zarvo::view::factory
