/*
 * Encodes a view's render passes, in sorted order, into the encoders of the current frame.
 * `render` makes sure of a drawable and encodes the event wait; then, for each pass,
 * `_makeEncoder` finds or creates the target's encoder and `_runOperations` draws through it. The
 * encoders belong to the rendering manager, so passes with the same target carry on in one
 * encoder, whose load actions take effect only once. A pass that gets no encoder is skipped and
 * the others still run.
 */
#include "zarvo/graphics/metal/MetalEffectTechnique.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalPassBase.h"
#include "zarvo/graphics/metal/MetalRenderTarget.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"

namespace zarvo::graphics::metal {
namespace {

/// The view's viewport, kept within the drawable.
platform::MTLRegion drawingRegionOf(const effect::IRenderer& view,
                                    const base::toolkit::SizeT<unsigned int>& size) {
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    const auto& rectangle = view.getViewportRectangle();
    platform::MTLRegion region;
    // The origin is clamped first and the size then cut to what is left, since Metal does not
    // accept a scissor rectangle reaching outside the target. In a drawable 800 wide, x 600 with
    // width 400 gives width 200, and x 900 becomes 800 with width 0.
    region.x = std::max(std::min(rectangle.x, width), 0);
    region.y = std::max(std::min(rectangle.y, height), 0);
    region.width = std::max(rectangle.width, 0);
    region.height = std::max(rectangle.height, 0);
    if (region.x + region.width > width) region.width = width - region.x;
    if (region.y + region.height > height) region.height = height - region.y;
    return region;
}

platform::MTLClearColor clearColorOf(image::Color color) {
    return {color.getNRed(), color.getNGreen(), color.getNBlue(), color.getNAlpha()};
}

}  // namespace

MetalEffectTechnique::~MetalEffectTechnique() {
    MetalEffectTechnique::release();
}

void MetalEffectTechnique::release() {
    // The operations are released while the render passes still hold them, so the passes are
    // dropped last.
    EffectTechniqueBase::release();
    _dropRenderPasses();
}

void MetalEffectTechnique::render(bool firstView) {
    const auto* view = _getRenderer();
    const auto& manager = _device->getRenderingManager();
    if (!view || !manager || getRenderPassCount() == 0) return;
    // The flag belongs to the manager, so once one view has acquired the drawable, later views do
    // not acquire another until it is raised again.
    if (manager->needDrawable()) {
        manager->acquireNextDrawable();
        manager->setNeedDrawable(false);
    }
    // Metal takes event waits on the command buffer outside any encoder, so this comes before the
    // loop makes one.
    manager->encodeEventWait();
    for (const auto& renderPass : _getSortedRenderPasses()) {
        if (_makeEncoder(*renderPass, firstView)) _runOperations(*renderPass);
    }
}

bool MetalEffectTechnique::_makeEncoder(const effect::RenderPass& renderPass,
                                        bool firstView) const {
    const auto* view = _getRenderer();
    auto& manager = *_device->getRenderingManager();
    const auto index = renderPass.getRenderTargetIndex();
    // An open encoder is used as it is; a new one would run the load actions again and could clear
    // what has been drawn.
    if (manager.getRenderCommandEncoder(view, index)) return true;

    std::shared_ptr<MetalRenderTarget> target;
    try {
        target = manager.getRenderTarget(view, index);
    } catch (const std::out_of_range&) {
        common::logErrorOnce("a render pass names a render target that does not exist");
        return false;
    }
    if (!target) return false;
    // A target with a single texture has only slot 0. With 3 textures and swap-chain index 2, slot
    // 2 is drawn into.
    const auto slot = target->getTargetCount() == 1 ? 0 : manager.getCurrentSwapchainIndex();
    const auto& clear = renderPass.getClearBufferElements();
    const bool clearColor = firstView || index != effect::RenderPass::kMainTarget;
    manager.makeNewRenderCommandEncoder(
        view, index,
        {.colorTexture = target->getMTLColorTexture(slot),
         .colorLoadAction =
             clearColor ? platform::MTLLoadAction::Clear : platform::MTLLoadAction::Load,
         .clearColor = clearColorOf(clear.color),
         .depthStencilTexture = target->getMTLDepthStencilTexture(),
         .clearDepth = clear.depth,
         .clearStencil = clear.getStencilValue()});
    return true;
}

void MetalEffectTechnique::_runOperations(const effect::RenderPass& renderPass) {
    const auto* view = _getRenderer();
    auto& manager = *_device->getRenderingManager();
    const auto index = renderPass.getRenderTargetIndex();
    const auto region = drawingRegionOf(*view, _device->getViewSize());

    // A copy, so the loops are not disturbed if an operation changes the pass's own list.
    _running = renderPass.getOperations();
    // Preparation is finished for the whole pass before anything draws. Operations without
    // renderables are left out here but still execute below.
    for (const auto& operation : _running) {
        if (operation->getRenderableCount() > 0) operation->prepareExecute();
    }
    for (const auto& operation : _running) {
        // Looked up again for each operation, so no encoder pointer is held across an `execute`.
        // When there is none, the rest of the pass is dropped.
        auto* encoder = manager.getRenderCommandEncoder(view, index);
        if (!encoder) break;
        encoder->setViewport(region);
        encoder->setScissorRect(region);
        // Commands bind a pipeline themselves if they need one, so they leave before the pipeline
        // and bias steps.
        if (operation->isCommand()) {
            operation->execute();
            continue;
        }
        const auto* pass = dynamic_cast<const MetalPassBase*>(operation.get());
        if (!pass || !pass->getPipeline() ||
            !pass->getPipeline()->setRenderPipelineState(*encoder)) {
            continue;
        }
        // Read for each pass, so a polygon offset command earlier in the list counts. The pair
        // holds the slope scale first, while `setDepthBias` takes the constant bias first.
        const auto [slopeScale, constantBias] = manager.getDepthBias();
        encoder->setDepthBias(constantBias, slopeScale);
        operation->execute();
    }
    _running.clear();
}

}  // namespace zarvo::graphics::metal
