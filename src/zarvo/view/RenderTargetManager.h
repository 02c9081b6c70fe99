#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/view/Viewport.h"

namespace zarvo::view {

/// How the texture of a screen render target is sampled.
struct RenderTargetSamplerInfo {
    graphics::SamplerFilterType minFilter = graphics::SamplerFilterType::Nearest;
    graphics::SamplerFilterType magFilter = graphics::SamplerFilterType::Nearest;
    graphics::SamplerWrapType wrapS = graphics::SamplerWrapType::ClampToEdge;
    graphics::SamplerWrapType wrapT = graphics::SamplerWrapType::ClampToEdge;
};

/// The off-screen render targets of one OpenGL ES view, numbered from 0 in order of creation and
/// kept at the size of its viewport. The view owns it and uses it on the frame thread.
class RenderTargetManager {
public:
    static constexpr std::size_t kMaxTargets = 25;

    RenderTargetManager(std::string name, graphics::device::IGraphicsDevice& device);

    /// Null when there are kMaxTargets already.
    std::shared_ptr<graphics::device::IRenderTarget> createScreenRenderTarget(
        const IViewport& viewport, const RenderTargetSamplerInfo& sampler);
    /// Gives the host's surface the next number. Null when there are kMaxTargets already.
    std::shared_ptr<graphics::device::IRenderTarget> createDefaultScreenRenderTarget();
    /// Null past the end.
    [[nodiscard]] std::shared_ptr<graphics::device::IRenderTarget> getScreenRenderTarget(
        std::uint32_t index) const;
    [[nodiscard]] bool screenRenderTargetExists(std::uint32_t index) const;

    /// The size of later targets as a share of the viewport.
    void setRenderTargetScale(float scale) { _scale = scale; }
    /// The same for an existing target, from the next resize on.
    void setRenderTargetScale(std::uint32_t index, float scale);
    /// The scale for later targets when there is none of that number.
    [[nodiscard]] float getRenderTargetScale(std::uint32_t index) const;

    /// Gives every target a new texture of the size that the viewport calls for.
    void resizeRenderTarget(const IViewport& viewport);
    /// Releases its own targets and takes over those of `other`, sized for `viewport`.
    void replaceTargets(RenderTargetManager&& other, const IViewport& viewport);
    void release();

    /// The viewport that the targets were last sized for.
    [[nodiscard]] const IViewport& getViewport() const { return _viewport; }
    [[nodiscard]] const std::string& getName() const { return _name; }

private:
    struct Entry {
        std::shared_ptr<graphics::device::IRenderTarget> target;
        /// Absent for the host's surface, which is neither resized nor released here.
        std::optional<RenderTargetSamplerInfo> sampler;
    };

    std::shared_ptr<graphics::texture::ITexture> _createTexture(
        const RenderTargetSamplerInfo& sampler, float scale) const;

    std::string _name;
    graphics::device::IGraphicsDevice& _device;
    Viewport _viewport;
    std::vector<Entry> _entries;
    float _scale = 1.0F;
};

}  // namespace zarvo::view
