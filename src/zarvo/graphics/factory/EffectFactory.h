#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/graphics/effect/ScreenQuad.h"
#include "zarvo/image/Color.h"

namespace zarvo::graphics::factory {

/// Makes the techniques, passes and commands of an OpenGL ES view.
class EffectFactory {
public:
    EffectFactory() = delete;

    // The technique, the clears of single buffers and the polygon offset are empty for a view
    // whose device is of the type for which no device is made.

    /// A technique without render passes, which draws nothing.
    static std::shared_ptr<effect::IEffectTechnique> CreateEffectTechnique(
        const effect::IRenderer& view);

    // Passes that name the same two shaders share one program. These throw std::runtime_error when
    // the shaders do not link.
    static std::shared_ptr<effect::IEffectPass> CreateEffectPass(const effect::IRenderer& view,
                                                                 const std::string& name,
                                                                 const std::string& vertexShader,
                                                                 const std::string& fragmentShader);
    static std::shared_ptr<effect::IEffectPass> CreateRenderTargetArrayEffectPass(
        const effect::IRenderer& view, const std::string& name, const std::string& vertexShader,
        const std::string& fragmentShader);
    static std::shared_ptr<effect::IEffectPass> CreateScreenQuadPass(
        const effect::IRenderer& view, const std::string& name, const std::string& vertexShader,
        const std::string& fragmentShader, effect::ScreenLayout layout);

    static std::shared_ptr<effect::IGraphicsCommand> CreateClearAllBufferCommand(
        const effect::IRenderer& view, image::Color color, float depth, std::uint32_t stencil);
    static std::shared_ptr<effect::IGraphicsCommand> CreateClearColorBufferCommand(
        const effect::IRenderer& view, image::Color color);
    static std::shared_ptr<effect::IGraphicsCommand> CreateClearDepthBufferCommand(
        const effect::IRenderer& view, float depth);
    static std::shared_ptr<effect::IGraphicsCommand> CreateClearStencilBufferCommand(
        const effect::IRenderer& view, std::uint32_t stencil);
    static std::shared_ptr<effect::IGraphicsCommand> CreateClearDepthStencilBufferCommand(
        const effect::IRenderer& view, float depth, std::uint32_t stencil);
    static std::shared_ptr<effect::IGraphicsCommand> CreatePolygonOffsetCommand(
        const effect::IRenderer& view, float factor, float units);
    static std::shared_ptr<effect::IGraphicsCommand> CreateFlushCommand(
        const effect::IRenderer& view);
};

}  // namespace zarvo::graphics::factory
