#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/metal/replay/GLNames.h"
#include "platform/metal/replay/Recording.h"

namespace zarvo::platform::metal {

/// Carries out recordings with GL calls, skipping those that would change nothing. It lives on the
/// replay thread, whose context is current.
class Replayer {
public:
    /// What the current context can do beyond what replaying needs.
    struct Capabilities {
        bool depthClamp = false;
        bool lineFill = false;
        /// Of a texture, and so of a drawable, in pixels.
        int largestTextureSide = 0;
    };

    /// Whether the current context has all that replaying needs.
    static bool isSupported();
    static Capabilities capabilitiesOfContext();

    explicit Replayer(std::shared_ptr<Graveyard> graveyard);

    void replay(const Recording& recording);

private:
    void _run(const BeginPass& command);
    void _run(const Draw& command);
    void _run(const CopyToTexture& command);
    void _run(const ReadBack& command);

    void _attach(MTLTexture& color, MTLTexture* depthStencil);
    void _applyPipeline(const MTLRenderPipelineState& pipeline);
    void _applyRaster(const RasterState& raster, const MTLTexture& target,
                      const MTLRenderPipelineState& pipeline);

    /// False when the pipeline needs a buffer that is missing or too short.
    bool _applyBuffers(const DrawState& state);
    void _applyTextures(const DrawState& state);

    // Each makes the resource's GL object at its first use.
    std::uint32_t _nameOf(MTLBuffer& buffer);
    std::uint32_t _nameOf(MTLTexture& texture);
    std::uint32_t _nameOf(MTLSamplerState& sampler);

    std::shared_ptr<Graveyard> _graveyard;
    GLObject _frameBuffer;
    const Capabilities _capabilities;
    /// Null without the extension.
    PFNGLPOLYGONMODENVPROC _polygonMode = nullptr;

    /// What GL has been told by the last draw, unless something else has come since.
    std::optional<DrawState> _applied;
};

}  // namespace zarvo::platform::metal
