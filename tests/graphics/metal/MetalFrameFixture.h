#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/MTLDevice.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Picture.h"
#include "tests/support/TestAssets.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"

namespace zarvo::test {

/// A Metal device on the stand-in GPU with a prepared layer of `kSide` pixels square, and frames
/// driven the way the engine drives them.
class MetalFrameTest : public testing::Test {
protected:
    static constexpr int kSide = 8;

    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] graphics::metal::MetalGraphicsDevice& device() { return *_device; }
    [[nodiscard]] graphics::metal::MetalRenderingManager& manager() {
        return *_device->getRenderingManager();
    }
    [[nodiscard]] platform::MTLDevice& gpu() { return *_info.metalDevice; }
    [[nodiscard]] LogCapture& log() { return _log; }

    /// Waits for a slot and opens the frame.
    void beginFrame();
    /// The encoder of the drawable, made at the first call of a frame with a clear to `clear`.
    platform::MTLRenderCommandEncoder& screenEncoder(platform::MTLClearColor clear = {0, 0, 0, 1});
    void endFrame();

    /// The last frame presented once the GPU and the upload queue are done.
    const Picture& finish();

    /// Draws a quad over the viewport: `tint` times the texture.
    void drawQuad(platform::MTLRenderCommandEncoder& encoder,
                  const std::shared_ptr<platform::MTLBuffer>& tint,
                  const std::shared_ptr<platform::MTLTexture>& texture,
                  const std::shared_ptr<platform::MTLSamplerState>& sampler);
    [[nodiscard]] static std::shared_ptr<platform::MTLBuffer> tintOf(float red, float green,
                                                                     float blue, float alpha = 1);

private:
    LogCapture _log;
    TestAssets _assets;
    graphics::device::GraphicsDeviceInfo _info;
    std::unique_ptr<graphics::metal::MetalGraphicsDevice> _device;
    std::shared_ptr<platform::MTLRenderPipelineState> _pipeline;
    bool _firstFrame = true;
    Picture _shown;
};

}  // namespace zarvo::test
