#include "zarvo/graphics/factory/EffectFactory.h"

#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectTechnique.h"
#include "zarvo/graphics/effect/GraphicsCommands.h"
#include "zarvo/graphics/effect/ScreenPasses.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::graphics::factory {
namespace {

template <typename Pass, typename... Extra>
std::shared_ptr<effect::IEffectPass> makePass(const view::IRenderView& view,
                                              const std::string& name,
                                              const std::string& vertexShader,
                                              const std::string& fragmentShader, Extra... extra) {
    return std::make_shared<Pass>(
        name, view, view.getGraphicsDevice()->getShaderProgram(vertexShader, fragmentShader),
        extra...);
}

bool hasNoDevice(const view::IRenderView& view) {
    return view.getGraphicsDevice()->getInfo().type == device::GraphicsDeviceType::None;
}

}  // namespace

std::shared_ptr<effect::IEffectTechnique> EffectFactory::CreateEffectTechnique(
    const view::IRenderView& view) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::EffectTechnique>();
}

std::shared_ptr<effect::IEffectPass> EffectFactory::CreateEffectPass(
    const view::IRenderView& view, const std::string& name, const std::string& vertexShader,
    const std::string& fragmentShader) {
    return makePass<effect::ScreenPass>(view, name, vertexShader, fragmentShader);
}

std::shared_ptr<effect::IEffectPass> EffectFactory::CreateRenderTargetArrayEffectPass(
    const view::IRenderView& view, const std::string& name, const std::string& vertexShader,
    const std::string& fragmentShader) {
    return makePass<effect::RenderTargetArrayScreenPass>(view, name, vertexShader, fragmentShader);
}

std::shared_ptr<effect::IEffectPass> EffectFactory::CreateScreenQuadPass(
    const view::IRenderView& view, const std::string& name, const std::string& vertexShader,
    const std::string& fragmentShader, effect::ScreenLayout layout) {
    return makePass<effect::ScreenQuadPass>(view, name, vertexShader, fragmentShader, layout);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearAllBufferCommand(
    const view::IRenderView& view, image::Color color, float depth, std::uint32_t stencil) {
    return std::make_shared<effect::ClearAllBufferCommand>(view, color, depth, stencil);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearColorBufferCommand(
    const view::IRenderView& view, image::Color color) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearColorBufferCommand>(view, color);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearDepthBufferCommand(
    const view::IRenderView& view, float depth) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearDepthBufferCommand>(view, depth);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearStencilBufferCommand(
    const view::IRenderView& view, std::uint32_t stencil) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearStencilBufferCommand>(view, stencil);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearDepthStencilBufferCommand(
    const view::IRenderView& view, float depth, std::uint32_t stencil) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearDepthStencilBufferCommand>(view, depth, stencil);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreatePolygonOffsetCommand(
    const view::IRenderView& view, float factor, float units) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::PolygonOffsetCommand>(view, factor, units);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateFlushCommand(
    const view::IRenderView& view) {
    return std::make_shared<effect::FlushCommand>(view);
}

}  // namespace zarvo::graphics::factory
