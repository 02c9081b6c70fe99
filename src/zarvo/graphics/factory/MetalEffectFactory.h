#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/image/Color.h"

namespace zarvo::graphics::effect {
class IEffectTechnique;
class IGraphicsCommand;
}  // namespace zarvo::graphics::effect

namespace zarvo::graphics::factory {

/// Makes the Metal technique and commands of a view on the Metal device, on the frame thread. The
/// clears come without their pipeline, which the caller gives them.
class MetalEffectFactory {
public:
    MetalEffectFactory() = delete;

    /// Without render passes, so that it draws nothing.
    [[nodiscard]] static std::shared_ptr<effect::IEffectTechnique> CreateEffectTechnique(
        const effect::IRenderer& view);

    [[nodiscard]] static std::shared_ptr<effect::IGraphicsCommand> CreateClearColorBufferCommand(
        const effect::IRenderer& view, std::uint32_t renderPass, const image::Color& color,
        std::uint32_t attachmentIndex);
    [[nodiscard]] static std::shared_ptr<effect::IGraphicsCommand> CreateClearDepthBufferCommand(
        const effect::IRenderer& view, std::uint32_t renderPass, float depth);
    [[nodiscard]] static std::shared_ptr<effect::IGraphicsCommand> CreateClearStencilBufferCommand(
        const effect::IRenderer& view, std::uint32_t renderPass, std::uint32_t stencil);
    [[nodiscard]] static std::shared_ptr<effect::IGraphicsCommand>
    CreateClearDepthStencilBufferCommand(const effect::IRenderer& view, std::uint32_t renderPass,
                                         float depth, std::uint32_t stencil);
    [[nodiscard]] static std::shared_ptr<effect::IGraphicsCommand> CreatePolygonOffsetCommand(
        const effect::IRenderer& view, std::uint32_t renderPass, float offset, float unit);
};

}  // namespace zarvo::graphics::factory
