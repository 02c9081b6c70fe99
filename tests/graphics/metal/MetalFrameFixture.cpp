/*
 * Sets up a Metal device with a small layer and drives whole frames on it, so that tests can draw
 * and read back what was presented. A test calls beginFrame, takes the encoder from screenEncoder,
 * draws, then calls endFrame and finish. The drawable is acquired only when a frame first asks for
 * the screen encoder, and endFrame sets the flag that makes the next frame acquire again.
 * Presented pixels arrive through the layer's handler in _shown, which finish returns by
 * reference, so a later present changes a picture still held that way.
 */
#include "tests/graphics/metal/MetalFrameFixture.h"

#include <cstring>

#include "platform/metal/Dispatch.h"
#include "zarvo/graphics/metal/MetalRenderTarget.h"
#include "zarvo/graphics/metal/MetalResourceManager.h"
#include "zarvo/platform/MetalSupport.h"
#include "zarvo/platform/RunLoop.h"

namespace zarvo::test {
namespace {

// The negative y factor flips the image: corner (-1, 1) gets uv (0, 0) and corner (1, -1) gets (1,
// 1). Bindings 0 and 1 must match the indices that drawQuad passes.
constexpr char kQuadSource[] = R"(
#pragma vertex_layout stride=4 a_position:short2@0
#ifdef VERTEX_STAGE
in vec2 a_position;
out vec2 v_uv;
void vertexFunc() {
    v_uv = a_position * vec2(0.5, -0.5) + 0.5;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
#else
layout(std140, binding = 1) uniform tinting { vec4 u_tint; };
layout(binding = 0) uniform sampler2D u_image;
in vec2 v_uv;
out vec4 color;
void fragmentFunc() { color = u_tint * texture(u_image, v_uv); }
#endif
)";

template <class T>
std::shared_ptr<platform::MTLBuffer> bufferOf(std::initializer_list<T> values) {
    auto buffer = std::make_shared<platform::MTLBuffer>(values.size() * sizeof(T));
    // Copies raw bytes, so T must be trivially copyable.
    std::memcpy(buffer->contents().data(), values.begin(), values.size() * sizeof(T));
    return buffer;
}

}  // namespace

void MetalFrameTest::SetUp() {
    platform::setMetalDeviceEnabled(true);
    _info.type = graphics::device::GraphicsDeviceType::Metal;
    _info.metalDevice = platform::MTLDevice::systemDefault();
    // A failed assertion leaves SetUp with _device still null, which is why TearDown tests it.
    ASSERT_NE(_info.metalDevice, nullptr);
    _info.metalLayer = std::make_shared<platform::CAMetalLayer>();
    _info.metalLayer->setPresentHandler([this](const platform::PresentedFrame& frame) {
        _shown = {frame.width, frame.height, frame.pixels};
    });
    _device = std::make_unique<graphics::metal::MetalGraphicsDevice>(_info, readBundleImage);
    _device->initialize();
    manager().initialize();
    manager().prepare({kSide, kSide});
    _device->prepareResources();

    platform::MTLError error;
    _pipeline =
        gpu().newRenderPipelineState({gpu().newLibraryWithSource(kQuadSource, error)}, error);
    ASSERT_NE(_pipeline, nullptr) << error.description;
}

void MetalFrameTest::TearDown() {
    if (_device) {
        // manager() goes through _device, so both calls must come before the device is destroyed.
        _device->unprepareResources();
        manager().reset();
        _device.reset();
    }
    platform::DispatchQueue::global().drain();
    _pipeline.reset();
    _info = {};
    platform::setMetalDeviceEnabled(false);
}

void MetalFrameTest::beginFrame() {
    manager().waitRenderingSemaphore();
    const auto slots = manager().getSwapChainImageCount();
    // The index is read before nextFrame runs, so the slot is the one after it, wrapped: with
    // three slots, index 2 gives (2 + 1) % 3 = 0.
    device().getResourceManager()->autoReleaseResources((manager().getCurrentSwapchainIndex() + 1) %
                                                        slots);
    if (!_firstFrame) manager().nextFrame();
    _firstFrame = false;
    manager().clearRenderCommandEncoders();
}

platform::MTLRenderCommandEncoder& MetalFrameTest::screenEncoder(platform::MTLClearColor clear) {
    // Later calls in a frame return the existing encoder, and their clear colour is ignored.
    if (auto* encoder = manager().getRenderCommandEncoder(nullptr, 0)) return *encoder;
    if (manager().needDrawable()) {
        manager().acquireNextDrawable();
        manager().setNeedDrawable(false);
    }
    manager().encodeEventWait();
    const auto& target = manager().getDefaultRenderTarget();
    return manager().makeNewRenderCommandEncoder(
        nullptr, 0,
        {.colorTexture = target->getMTLColorTexture(0),
         .clearColor = clear,
         .depthStencilTexture = target->getMTLDepthStencilTexture()});
}

void MetalFrameTest::endFrame() {
    manager().endRenderCommandEncoding();
    manager().swap();
    manager().setNeedDrawable(true);
}

const Picture& MetalFrameTest::finish() {
    gpu().waitUntilIdle();
    platform::DispatchQueue::global().drain();
    // The drained queue may have handed the GPU more work, hence the second wait before the run
    // loop turns.
    gpu().waitUntilIdle();
    platform::RunLoop::mainRunLoop().turn();
    return _shown;
}

void MetalFrameTest::drawQuad(platform::MTLRenderCommandEncoder& encoder,
                              const std::shared_ptr<platform::MTLBuffer>& tint,
                              const std::shared_ptr<platform::MTLTexture>& texture,
                              const std::shared_ptr<platform::MTLSamplerState>& sampler) {
    encoder.setRenderPipelineState(_pipeline);
    encoder.setVertexBuffer(bufferOf<std::int16_t>({-1, -1, 1, -1, -1, 1, 1, 1}), 0, 0);
    encoder.setFragmentBuffer(tint, 0, 1);
    encoder.setFragmentTexture(texture, sampler, 0);
    // Triangles 0-1-2 and 2-1-3 share the diagonal between vertices 1 and 2 and together cover the
    // viewport.
    encoder.drawIndexedPrimitives(platform::MTLPrimitiveType::Triangle, 6,
                                  platform::MTLIndexType::UInt16,
                                  bufferOf<std::uint16_t>({0, 1, 2, 2, 1, 3}), 0);
}

std::shared_ptr<platform::MTLBuffer> MetalFrameTest::tintOf(float red, float green, float blue,
                                                            float alpha) {
    return bufferOf({red, green, blue, alpha});
}

}  // namespace zarvo::test
