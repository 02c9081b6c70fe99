/*
 * Builds the technique, passes and commands of an OpenGL ES view, each pass and command being
 * given the view it works on. Passes go through makePass(), which asks the view's device for the
 * program of the two named shaders. Some of the other calls first ask hasNoDevice() and return an
 * empty pointer, so their callers have to check the result.
 */
#include "zarvo/graphics/factory/EffectFactory.h"

#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectTechnique.h"
#include "zarvo/graphics/effect/GraphicsCommands.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/ScreenPasses.h"

namespace zarvo::graphics::factory {
namespace {

// Passes share their first three constructor arguments: name, view and program. Whatever a pass
// needs beyond these follows as extra, such as the layout of a screen quad. The program is
// obtained before the pass is constructed, so when the shaders do not link the exception leaves no
// half-made pass behind.
template <typename Pass, typename... Extra>
std::shared_ptr<effect::IEffectPass> makePass(const effect::IRenderer& view,
                                              const std::string& name,
                                              const std::string& vertexShader,
                                              const std::string& fragmentShader, Extra... extra) {
    return std::make_shared<Pass>(
        name, view, view.getGraphicsDevice()->getShaderProgram(vertexShader, fragmentShader),
        extra...);
}

// Reads the type through the device, so the view must have a device object by the time this is
// asked.
bool hasNoDevice(const effect::IRenderer& view) {
    return view.getGraphicsDevice()->getInfo().type == device::GraphicsDeviceType::None;
}

}  // namespace

std::shared_ptr<effect::IEffectTechnique> EffectFactory::CreateEffectTechnique(
    const effect::IRenderer& view) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::EffectTechnique>();
}

std::shared_ptr<effect::IEffectPass> EffectFactory::CreateEffectPass(
    const effect::IRenderer& view, const std::string& name, const std::string& vertexShader,
    const std::string& fragmentShader) {
    // No check for a missing device here or in the two calls below: a pass cannot be made without
    // a program, and that comes from the device.
    return makePass<effect::ScreenPass>(view, name, vertexShader, fragmentShader);
}

std::shared_ptr<effect::IEffectPass> EffectFactory::CreateRenderTargetArrayEffectPass(
    const effect::IRenderer& view, const std::string& name, const std::string& vertexShader,
    const std::string& fragmentShader) {
    return makePass<effect::RenderTargetArrayScreenPass>(view, name, vertexShader, fragmentShader);
}

std::shared_ptr<effect::IEffectPass> EffectFactory::CreateScreenQuadPass(
    const effect::IRenderer& view, const std::string& name, const std::string& vertexShader,
    const std::string& fragmentShader, effect::ScreenLayout layout) {
    // The layout travels through makePass() as its one extra argument and arrives last in the
    // constructor.
    return makePass<effect::ScreenQuadPass>(view, name, vertexShader, fragmentShader, layout);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearAllBufferCommand(
    const effect::IRenderer& view, image::Color color, float depth, std::uint32_t stencil) {
    // Made whatever the type of the device, so the result is not empty, unlike that of the clears
    // below.
    return std::make_shared<effect::ClearAllBufferCommand>(view, color, depth, stencil);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearColorBufferCommand(
    const effect::IRenderer& view, image::Color color) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearColorBufferCommand>(view, color);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearDepthBufferCommand(
    const effect::IRenderer& view, float depth) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearDepthBufferCommand>(view, depth);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearStencilBufferCommand(
    const effect::IRenderer& view, std::uint32_t stencil) {
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearStencilBufferCommand>(view, stencil);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateClearDepthStencilBufferCommand(
    const effect::IRenderer& view, float depth, std::uint32_t stencil) {
    // Depth and stencil share one command here; the check is the same as for clearing either
    // alone.
    if (hasNoDevice(view)) return nullptr;
    return std::make_shared<effect::ClearDepthStencilBufferCommand>(view, depth, stencil);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreatePolygonOffsetCommand(
    const effect::IRenderer& view, float factor, float units) {
    if (hasNoDevice(view)) return nullptr;
    // factor and units are both floats, so the compiler would not notice if they were swapped; the
    // order has to match the constructor's.
    return std::make_shared<effect::PolygonOffsetCommand>(view, factor, units);
}

std::shared_ptr<effect::IGraphicsCommand> EffectFactory::CreateFlushCommand(
    const effect::IRenderer& view) {
    // Like the clear of all buffers, this one is made for every type of device.
    return std::make_shared<effect::FlushCommand>(view);
}

}  // namespace zarvo::graphics::factory
