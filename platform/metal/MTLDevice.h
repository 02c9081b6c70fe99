#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/metal/MTLCommandBuffer.h"
#include "platform/metal/MTLPipeline.h"
#include "zarvo/platform/Registration.h"

namespace zarvo::platform {

/// Stands in for a GPU with the command-buffer model: a thread with an OpenGL ES 3.1 context of its
/// own, which replays the command buffers that are committed to its queues. Any thread may use it.
class MTLDevice {
public:
    /// The one device of the process, which lives while somebody holds it. Null until the host has
    /// called setMetalDeviceEnabled, and on a system whose OpenGL ES falls short.
    static std::shared_ptr<MTLDevice> systemDefault();

    /// Finishes what can run and drops the rest.
    ~MTLDevice();

    [[nodiscard]] MTLCommandQueue newCommandQueue() const { return MTLCommandQueue(_schedule); }

    /// Both block on the replay thread. On failure they fill in the error and give null.
    [[nodiscard]] std::shared_ptr<MTLLibrary> newLibraryWithSource(const std::string& source,
                                                                   MTLError& error) const;
    [[nodiscard]] std::shared_ptr<MTLRenderPipelineState> newRenderPipelineState(
        const MTLRenderPipelineDescriptor& descriptor, MTLError& error) const;

    /// Whether its draws carry the mode out; the encoder records it either way. Clip and Fill are
    /// always supported.
    [[nodiscard]] bool supportsDepthClipMode(MTLDepthClipMode mode) const;
    [[nodiscard]] bool supportsTriangleFillMode(MTLTriangleFillMode mode) const;
    /// The widest and tallest texture, and so drawable, that it makes, in pixels.
    [[nodiscard]] int largestTextureSide() const { return _largestTextureSide; }

    /// Blocks until every command buffer that can run has completed.
    void waitUntilIdle() const;

    /// Makes the GPU infinitely slow: no command buffer starts while the result is kept.
    Registration holdReplay() const;

private:
    MTLDevice();

    template <class Work>
    auto _compile(Work work, MTLError& error) const;

    std::shared_ptr<metal::Schedule> _schedule;
    std::shared_ptr<metal::Graveyard> _graveyard;
    std::thread _thread;
    bool _usable = false;
    bool _clampsDepth = false;
    bool _fillsWithLines = false;
    int _largestTextureSide = 0;
};

}  // namespace zarvo::platform
