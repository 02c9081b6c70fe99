/*
 * Moves the name, scene and font manager into a new RenderView and returns it as an IRenderView,
 * with the device passed on by reference.
 */
#include "zarvo/view/factory/RenderViewFactory.h"

#include <utility>

#include "zarvo/view/RenderView.h"

namespace zarvo::view::factory {

std::shared_ptr<IRenderView> CreateRenderView(
    std::string name, graphics::device::IGraphicsDevice& device, std::unique_ptr<IViewScene> scene,
    std::shared_ptr<geometry::font::IFontManager> fontManager) {
    return std::make_shared<RenderView>(std::move(name), device, std::move(scene),
                                        std::move(fontManager));
}

}  // namespace zarvo::view::factory
