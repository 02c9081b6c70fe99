/*
 * Builds the technique and the commands of a Metal view, each command being tied to one render
 * pass by its number. The functions only rearrange their arguments and construct; they return a
 * new object on each call and keep nothing.
 */
#include "zarvo/graphics/factory/MetalEffectFactory.h"

#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/metal/MetalCommands.h"
#include "zarvo/graphics/metal/MetalEffectTechnique.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"

namespace zarvo::graphics::factory {

using effect::IGraphicsCommand;

std::shared_ptr<effect::IEffectTechnique> MetalEffectFactory::CreateEffectTechnique(
    const effect::IRenderer& view) {
    // The cast gives a null pointer when the view's device is of another class, and the technique
    // is then constructed with that null.
    return std::make_shared<metal::MetalEffectTechnique>(
        dynamic_cast<metal::MetalGraphicsDevice*>(view.getGraphicsDevice()));
}

std::shared_ptr<IGraphicsCommand> MetalEffectFactory::CreateClearColorBufferCommand(
    const effect::IRenderer& view, std::uint32_t renderPass, const image::Color& color,
    std::uint32_t attachmentIndex) {
    // The factory takes the render pass second, the constructor takes it last. Both it and the
    // attachment index are plain unsigned numbers, so swapping them would still compile.
    return std::make_shared<metal::MetalClearColorBufferCommand>(view, attachmentIndex, color,
                                                                 renderPass);
}

std::shared_ptr<IGraphicsCommand> MetalEffectFactory::CreateClearDepthBufferCommand(
    const effect::IRenderer& view, std::uint32_t renderPass, float depth) {
    // For render pass 2 and depth 1.0 the constructor gets 1.0 and then 2; in the wrong order, the
    // numbers would convert silently.
    return std::make_shared<metal::MetalClearDepthBufferCommand>(view, depth, renderPass);
}

std::shared_ptr<IGraphicsCommand> MetalEffectFactory::CreateClearStencilBufferCommand(
    const effect::IRenderer& view, std::uint32_t renderPass, std::uint32_t stencil) {
    return std::make_shared<metal::MetalClearStencilBufferCommand>(view, stencil, renderPass);
}

std::shared_ptr<IGraphicsCommand> MetalEffectFactory::CreateClearDepthStencilBufferCommand(
    const effect::IRenderer& view, std::uint32_t renderPass, float depth, std::uint32_t stencil) {
    return std::make_shared<metal::MetalClearDepthStencilBufferCommand>(view, depth, stencil,
                                                                        renderPass);
}

std::shared_ptr<IGraphicsCommand> MetalEffectFactory::CreatePolygonOffsetCommand(
    const effect::IRenderer& view, std::uint32_t renderPass, float offset, float unit) {
    return std::make_shared<metal::MetalPolygonOffsetCommand>(view, offset, unit, renderPass);
}

}  // namespace zarvo::graphics::factory
