#pragma once

#include "zarvo/graphics/effect/EffectTechniqueBase.h"

namespace zarvo::graphics::metal {

class MetalGraphicsDevice;

/// A view's frame on Metal. A render pass does not bind a target: it makes sure that the frame
/// has an encoder for its target, which all views drawing into the drawable share, and the
/// technique sets viewport, scissor, pipeline and depth bias on it before every operation. Only
/// the frame's first view clears the drawable's colour; a view's texture targets are its own and
/// always cleared. Frame thread only.
class MetalEffectTechnique final : public effect::EffectTechniqueBase {
public:
    explicit MetalEffectTechnique(MetalGraphicsDevice* device) : _device(device) {}
    ~MetalEffectTechnique() override;

    void render(bool firstView) override;
    /// Releases every operation and forgets the render passes too: a released technique is
    /// empty until it is built again.
    void release() override;

private:
    /// False when the view has no such target.
    [[nodiscard]] bool _makeEncoder(const effect::RenderPass& renderPass, bool firstView) const;
    void _runOperations(const effect::RenderPass& renderPass);

    MetalGraphicsDevice* _device;
    Operations _running;
};

}  // namespace zarvo::graphics::metal
