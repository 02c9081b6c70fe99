/*
 * Prepares the rendering context of a view's device for drawing: which target it draws into, which
 * viewport applies, and which values a clear writes. Both functions change state on that shared
 * context, so it holds until something sets it again.
 */
#include "zarvo/graphics/effect/TargetBinding.h"

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/graphics/effect/ClearValues.h"
#include "zarvo/graphics/effect/IRenderer.h"

namespace zarvo::graphics::effect {

void BindTarget(const IRenderer& view, const device::IRenderTarget& target) {
    const auto& device = *view.getGraphicsDevice();
    auto& context = *device.getRenderingContext();

    context.bindRenderTarget(target);
    // The default target is recognised by its address, not its size: a texture target as large as
    // the surface still gets a viewport that starts at 0, 0.
    if (&target == device.getDefaultRenderTarget().get()) {
        context.setViewport(device.getViewSize(), view.getViewportRectangle());
    } else {
        // The texture covers this view alone, wherever on the surface the view lies.
        context.setViewport({target.getWidth(), target.getHeight()},
                            {0, 0, target.getWidth(), target.getHeight()});
    }
}

void SetClearValues(const IRenderer& view, const ClearValues& values) {
    auto& context = *view.getGraphicsDevice()->getRenderingContext();
    context.setColorBuffer(values.color.getNRGBAColor());
    context.setDepthBuffer(values.depth);
    context.setStencilBuffer(values.getStencilValue());
}

}  // namespace zarvo::graphics::effect
