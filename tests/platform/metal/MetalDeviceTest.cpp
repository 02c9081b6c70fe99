/*
 * Drives the Metal-style device from command queue to presented pixels. The fixture turns the
 * device on, builds one pipeline and one white texture, and routes presented frames into `shown`.
 * A test encodes quads in commitFrame and then calls finish, which waits for the device and turns
 * the run loop so that the frame arrives. Since commands are replayed after commit, several tests
 * control what happens between the two. Colours are compared on a picture of 8 by 8 pixels whose
 * first row is the top one.
 */
#include <atomic>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/Dispatch.h"
#include "platform/metal/MTLDevice.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/platform/MetalSupport.h"

namespace zarvo::platform {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;

constexpr int kSide = 8;

/// Covers the viewport at a depth, with a tint times a texture whose first row is at the top.
constexpr char kQuadSource[] = R"(
#pragma vertex_layout stride=4 a_position:short2@0
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform placing { float u_depth; };
in vec2 a_position;
out vec2 v_uv;
void vertexFunc() {
    v_uv = a_position * vec2(0.5, -0.5) + 0.5;
    gl_Position = vec4(a_position, u_depth, 1.0);
}
#else
layout(std140, binding = 1) uniform tinting { vec4 u_tint; };
layout(binding = 0) uniform sampler2D u_image;
in vec2 v_uv;
out vec4 color;
void fragmentFunc() { color = u_tint * texture2D(u_image, v_uv); }
#endif
)";

template <class T>
std::shared_ptr<MTLBuffer> bufferOf(std::initializer_list<T> values, std::size_t minLength = 0) {
    // minLength lets a buffer be longer than its values: one float with a minimum of 16 gives 16
    // bytes, of which the first 4 are written here.
    auto buffer = std::make_shared<MTLBuffer>(std::max(minLength, values.size() * sizeof(T)));
    std::memcpy(buffer->contents().data(), values.begin(), values.size() * sizeof(T));
    return buffer;
}

// Four floats, 16 bytes, are exactly the vec4 in the fragment stage's uniform block. Alpha is 1,
// so the colours are opaque.
std::shared_ptr<MTLBuffer> tintOf(float red, float green, float blue) {
    return bufferOf({red, green, blue, 1.0F});
}

class MetalDevice : public testing::Test {
protected:
    void SetUp() override {
        // The device must be off before it is enabled. This fails if an earlier test left it on.
        ASSERT_EQ(MTLDevice::systemDefault(), nullptr);
        setMetalDeviceEnabled(true);
        device = MTLDevice::systemDefault();
        ASSERT_NE(device, nullptr);
        frames = device->newCommandQueue();

        pipeline = device->newRenderPipelineState(
            {device->newLibraryWithSource(kQuadSource, error)}, error);
        ASSERT_NE(pipeline, nullptr) << error.description;

        const auto upload = frames->commandBuffer();
        // One pixel of four bytes, all 255. A quad that samples it shows its tint unchanged, so
        // tests can choose a colour by the tint alone.
        upload->copyFromBuffer(bufferOf({0xFFFFFFFFU}), 4, white, {0, 0, 1, 1});
        upload->commit();

        layer.setDrawableSize(kSide, kSide);
        layer.setPresentHandler([this](const PresentedFrame& frame) {
            shown = {frame.width, frame.height, frame.pixels};
        });
    }

    // GoogleTest calls this even after a fatal failure in SetUp, so the device does not stay on
    // for the next test.
    void TearDown() override { setMetalDeviceEnabled(false); }

    static MTLRenderCommandEncoder encoderOn(MTLCommandBuffer& commands,
                                             std::shared_ptr<MTLTexture> target) {
        // Every encoder gets a depth texture of its own, so depth written for one target cannot
        // hide quads in another. Its size matches the targets the tests use.
        const MTLTextureDescriptor depth{MTLPixelFormat::Depth32Float_Stencil8, kSide, kSide};
        return commands.renderCommandEncoder(
            {.colorTexture = std::move(target),
             .clearColor = {0, 0, 0, 1},
             .depthStencilTexture = std::make_shared<MTLTexture>(depth)});
    }

    void drawQuad(MTLRenderCommandEncoder& encoder, const std::shared_ptr<MTLBuffer>& tint,
                  const std::shared_ptr<MTLTexture>& image, float depth = 0) const {
        // Reads the member at the time of the call. Tests that need another pipeline swap it into
        // `pipeline` around a draw and swap it back.
        encoder.setRenderPipelineState(pipeline);
        // The corners are bottom left, bottom right, top left, top right, as pairs of 16-bit
        // integers: 4 bytes each, the stride that the shader's layout line declares.
        encoder.setVertexBuffer(bufferOf<std::int16_t>({-1, -1, 1, -1, -1, 1, 1, 1}), 0, 0);
        // A std140 block is rounded up to 16 bytes, so a buffer of one bare float would be too
        // short. Index 1 is used for the tint as well without a clash, because each stage has its
        // own table of buffers.
        encoder.setVertexBuffer(bufferOf({depth}, 16), 0, 1);
        encoder.setFragmentBuffer(tint, 0, 1);
        encoder.setFragmentTexture(image, std::make_shared<MTLSamplerState>(MTLSamplerDescriptor{}),
                                   0);
        // Two triangles share the diagonal between corners 1 and 2. Both run counter-clockwise
        // with y pointing up, which matters once a test turns on culling.
        encoder.drawIndexedPrimitives(MTLPrimitiveType::Triangle, 6, MTLIndexType::UInt16,
                                      bufferOf<std::uint16_t>({0, 1, 2, 2, 1, 3}), 0);
    }

    /// Commits a frame of whatever `draw` encodes into the layer's next drawable.
    template <class Draw>
    void commitFrame(Draw draw) {
        const auto commands = frames->commandBuffer();
        // value() throws if the layer has no drawable to give, so the test fails here and not
        // later on an empty target.
        const auto drawable = layer.nextDrawable().value();
        auto encoder = encoderOn(*commands, drawable.texture());
        draw(encoder, *commands);
        // The present is part of the command buffer, so it has to be recorded before the commit.
        commands->presentDrawable(drawable);
        commands->commit();
    }

    const test::Picture& finish() {
        // Both steps are needed, in this order: the first lets the device work through what it
        // can, the second lets the main loop deliver the frame to the handler that fills `shown`.
        // Tests therefore call finish before they read `shown` directly.
        device->waitUntilIdle();
        RunLoop::mainRunLoop().turn();
        return shown;
    }

    std::shared_ptr<MTLDevice> device;
    std::optional<MTLCommandQueue> frames;
    MTLError error;
    std::shared_ptr<MTLRenderPipelineState> pipeline;
    std::shared_ptr<MTLTexture> white = std::make_shared<MTLTexture>(MTLTextureDescriptor{});
    CAMetalLayer layer;
    test::Picture shown;
};

TEST_F(MetalDevice, ReflectsEachStageUnderItsOwnIndices) {
    // The vertex stage lists the vertex buffer at index 0 and the depth block at 1. The fragment
    // stage lists its own block at 1, followed by the image, which appears twice: once as a
    // texture and once as a sampler.
    const auto& [vertex, fragment] = pipeline->reflection();

    ASSERT_EQ(vertex.size(), 2u);
    EXPECT_EQ(vertex[0].name, "vertex");
    EXPECT_EQ(vertex[0].members.at(0).dataType, (MTLDataType{MTLScalarType::Short, 2}));
    EXPECT_EQ(vertex[1].index, 1u);
    ASSERT_EQ(fragment.size(), 3u);
    EXPECT_EQ(fragment[0].index, 1u);
    EXPECT_EQ(fragment[0].members.at(0).name, "u_tint");
    EXPECT_EQ(fragment[1].type, MTLArgumentType::Texture);
    EXPECT_EQ(fragment[1].name, "u_image");
    EXPECT_EQ(fragment[2].type, MTLArgumentType::Sampler);
    EXPECT_EQ(fragment[2].index, 0u);
}

TEST_F(MetalDevice, DrawsWithoutTheAttachmentsThatThePipelineHasNoFormatFor) {
    const auto library = device->newLibraryWithSource(kQuadSource, error);
    const auto pipelineWithout = [&](MTLPixelFormat color, MTLPixelFormat depth) {
        MTLRenderPipelineDescriptor descriptor{library};
        descriptor.colorPixelFormat = color;
        // Depth and stencil share one format here, as they share one texture in encoderOn.
        descriptor.depthAttachmentPixelFormat = descriptor.stencilAttachmentPixelFormat = depth;
        return device->newRenderPipelineState(descriptor, error);
    };
    using enum MTLPixelFormat;
    auto depthOnly = pipelineWithout(Invalid, Depth32Float_Stencil8);
    auto colorOnly = pipelineWithout(BGRA8Unorm, Invalid);
    ASSERT_TRUE(depthOnly && colorOnly);
    // A depth format cannot serve as colour, nor a colour format as depth. Both are refused with a
    // null pipeline.
    EXPECT_EQ(pipelineWithout(Depth32Float_Stencil8, Invalid), nullptr);
    EXPECT_EQ(pipelineWithout(BGRA8Unorm, RGBA8Unorm), nullptr);
    EXPECT_NE(error.description.find("pixel formats"), std::string::npos);

    commitFrame([&](auto& encoder, auto&) {
        // Draws pass only where they are nearer than what is stored, and then store their own
        // depth. That is how a quad without colour can hide a later one.
        encoder.setDepthStencilState({MTLCompareFunction::Less, true});
        encoder.setViewport({0, 0, 4, kSide});
        // drawQuad uses the fixture's pipeline, so the other one is swapped in for this draw. The
        // second swap has to follow before the next quad, or that quad would have no colour
        // either.
        std::swap(pipeline, depthOnly);
        drawQuad(encoder, tintOf(1, 0, 0), white, -0.5F);  // no colour, but nearer
        std::swap(pipeline, depthOnly);
        encoder.setViewport({0, 0, kSide, kSide});
        drawQuad(encoder, tintOf(0, 1, 0), white, 0.0F);  // hidden on the left half
        std::swap(pipeline, colorOnly);
        encoder.setViewport({0, 0, kSide, 2});
        drawQuad(encoder, tintOf(0, 0, 1), white, 0.9F);  // tests no depth
        std::swap(pipeline, colorOnly);
    });

    // Left of the middle and below the blue rows nothing has colour: the nearest quad wrote only
    // depth, and the green one failed the test against it.
    EXPECT_TRUE(areaIs(finish(), {0, 2, 4, 6}, kBlack));
    EXPECT_TRUE(areaIs(shown, {4, 2, 4, 6}, kGreen));
    // At 0.9 the blue quad lies behind both others, so it shows only because its pipeline has no
    // depth attachment to test against.
    EXPECT_TRUE(areaIs(shown, {0, 0, kSide, 2}, kBlue));
}

TEST_F(MetalDevice, ClampsDepthWhereTheContextCanAndAlwaysRecordsTheModes) {
    // Clamping and outlines depend on the context, so they are asked for here and decide below
    // which picture is right. Clip and Fill must be there in any case.
    const bool clamps = device->supportsDepthClipMode(MTLDepthClipMode::Clamp);
    EXPECT_TRUE(device->supportsDepthClipMode(MTLDepthClipMode::Clip));
    EXPECT_TRUE(device->supportsTriangleFillMode(MTLTriangleFillMode::Fill));
    const bool outlines = device->supportsTriangleFillMode(MTLTriangleFillMode::Lines);

    commitFrame([&](auto& encoder, auto&) {
        encoder.setViewport({0, 0, 4, kSide});
        drawQuad(encoder, tintOf(1, 0, 0), white, 1.5F);  // beyond the far plane
        encoder.setDepthClipMode(MTLDepthClipMode::Clamp);
        encoder.setTriangleFillMode(MTLTriangleFillMode::Lines);
        EXPECT_EQ(encoder.depthClipMode(), MTLDepthClipMode::Clamp);
        EXPECT_EQ(encoder.triangleFillMode(), MTLTriangleFillMode::Lines);
        // The same depth as before, now in the right half. With clamping the quad is drawn
        // although it lies beyond the far plane.
        encoder.setViewport({4, 0, 4, kSide});
        drawQuad(encoder, tintOf(0, 1, 0), white, 1.5F);
    });

    EXPECT_TRUE(areaIs(finish(), {0, 0, 4, kSide}, kBlack));
    // A mode the context lacks is only recorded.
    if (!clamps) {
        EXPECT_TRUE(areaIs(shown, {4, 0, 4, kSide}, kBlack));
    } else if (!outlines) {
        EXPECT_TRUE(areaIs(shown, {4, 0, 4, kSide}, kGreen));
    } else {
        EXPECT_TRUE(areaIs(shown, {5, 1, 2, kSide - 2}, kBlack)) << "only the edges are drawn";
    }
}

TEST_F(MetalDevice, ReportsWhatTheCompilerSaid) {
    // The misspelt name has to come back in the error text, which shows that the compiler's own
    // message is passed on.
    EXPECT_EQ(device->newLibraryWithSource("void vertexFunc() { undeclared = 1; }", error),
              nullptr);
    EXPECT_NE(error.description.find("undeclared"), std::string::npos);
    // A descriptor without a library gives a null pipeline and does not crash.
    EXPECT_EQ(device->newRenderPipelineState({}, error), nullptr);
}

TEST_F(MetalDevice, CountsViewportAndScissorFromTheTopLeftAndTestsDepth) {
    commitFrame([&](auto& encoder, auto&) {
        encoder.setDepthStencilState({MTLCompareFunction::Less, true});
        encoder.setViewport({0, 0, 4, 2});
        drawQuad(encoder, tintOf(1, 0, 0), white, -0.5F);
        encoder.setViewport({0, 0, kSide, kSide});
        // The scissor cuts, while the viewport places and scales. The quad still spans the full 8
        // rows, but only the top 3 can change.
        encoder.setScissorRect({0, 0, kSide, 3});
        drawQuad(encoder, tintOf(0, 1, 0), white, 0.5F);
    });

    // The red quad is nearer and was drawn first, so the later green one must not replace it where
    // they overlap.
    EXPECT_TRUE(onlyAreaIs(finish(), {0, 0, 4, 2}, kRed));
    EXPECT_TRUE(areaIs(shown, {4, 0, 4, 3}, kGreen));
    EXPECT_TRUE(onlyAreaIs(shown, {0, 3, kSide, 5}, kBlack));
}

TEST_F(MetalDevice, EncodersTakeTurnsAndTextureTargetsAreTopDown) {
    const auto target = std::make_shared<MTLTexture>(
        MTLTextureDescriptor{MTLPixelFormat::BGRA8Unorm, kSide, kSide});
    // The screen's encoder is used, set aside while another draws into `target`, and then used
    // again. Each has to keep its own target and state through the change.
    commitFrame([&](auto& screen, auto& commands) {
        screen.setViewport({0, 0, 4, kSide});
        drawQuad(screen, tintOf(0, 0, 1), white);

        auto offscreen = encoderOn(commands, target);
        // With the quad's winding as the front, culling the back must keep it. If drawing into a
        // texture mirrored the picture without allowing for the winding, the quad would vanish.
        offscreen.setFrontFacingWinding(MTLWinding::CounterClockwise);
        offscreen.setCullMode(MTLCullMode::Back);
        offscreen.setViewport({0, 0, kSide, 2});
        drawQuad(offscreen, tintOf(1, 0, 0), white);

        screen.setViewport({4, 0, 4, kSide});
        // Samples what the offscreen encoder has just drawn, so that work has to be replayed
        // before this draw.
        drawQuad(screen, tintOf(1, 1, 1), target);
    });

    EXPECT_TRUE(onlyAreaIs(finish(), {0, 0, 4, kSide}, kBlue));
    // The red fills the top 2 of the 8 rows in `target`, and has to land in the top 2 rows on the
    // screen too. An upside-down texture would put it at the bottom.
    EXPECT_TRUE(onlyAreaIs(shown, {4, 0, 4, 2}, kRed));
}

TEST_F(MetalDevice, PresentsOnlyTheSizeToAHandlerThatAsksForNoPixels) {
    std::optional<PresentedFrame> sized;
    // This replaces the handler from SetUp, so `shown` is not updated in this test and the result
    // of finish is of no use. The optional stays empty if no frame arrives at all.
    layer.setPresentHandler([&](const PresentedFrame& frame) { sized = frame; },
                            PresentedContent::size);
    commitFrame([&](auto& encoder, auto&) { drawQuad(encoder, tintOf(1, 0, 0), white); });
    (void)finish();
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->width, kSide);
    EXPECT_EQ(sized->height, kSide);
    EXPECT_TRUE(sized->pixels.empty());
}

TEST_F(MetalDevice, CommittedFrameNeverSeesLaterWrites) {
    const auto tint = tintOf(1, 0, 0);
    // Keeps the device from replaying the frame until the hold is released. The write below then
    // surely falls after the commit and before the replay, and the test does not depend on timing.
    auto hold = device->holdReplay();
    commitFrame([&](auto& encoder, auto&) { drawQuad(encoder, tint, white); });
    // Writes into the very buffer that the committed frame uses. The frame must still show red,
    // the content at the time of its commit.
    std::ranges::copy(tintOf(0, 1, 0)->contents(), tint->contents().begin());
    hold.invalidate();
    EXPECT_TRUE(pixelIs(finish(), 0, 0, kRed));

    // The same buffer in a new frame gives green, so later commits do see the new content.
    commitFrame([&](auto& encoder, auto&) { drawQuad(encoder, tint, white); });
    EXPECT_TRUE(pixelIs(finish(), 0, 0, kGreen));
}

TEST_F(MetalDevice, FrameWaitsForAnUploadThatIsCommittedLaterBehindAnAbandonedOne) {
    using enum MTLTextureSwizzle;
    // One byte per pixel, with the red channel routed to green: 255 is shown as pure green and 0
    // as black.
    const auto grey = std::make_shared<MTLTexture>(
        MTLTextureDescriptor{MTLPixelFormat::R8Unorm, 1, 2, false, {Zero, Red, Zero, One}});
    const auto uploaded = std::make_shared<MTLEvent>();
    const MTLCommandQueue uploads = device->newCommandQueue();
    auto abandoned = uploads.commandBuffer();
    // Takes a place in the queue without being committed, so whatever is committed behind it on
    // that queue has to wait.
    abandoned->enqueue();

    // Atomic, because the completed handler may run on another thread than the test.
    std::atomic<bool> completed = false;
    commitFrame([&](auto& encoder, auto& commands) {
        // The frame is committed first, but may not draw until the event reaches 1, which the
        // upload signals after its copy.
        commands.encodeWaitForEvent(uploaded, 1);
        commands.addCompletedHandler([&] { completed = true; });
        drawQuad(encoder, tintOf(1, 1, 1), grey);
    });
    DispatchQueue::global().async([&] {
        const auto upload = uploads.commandBuffer();
        // Each row is 4 bytes apart but only 1 pixel wide, so the nines are padding. If any
        // reached the texture, the stride was ignored.
        const auto paddedRows = bufferOf<std::uint8_t>({255, 9, 9, 9, 0, 9, 9, 9});
        upload->copyFromBuffer(paddedRows, 4, grey, {0, 0, 1, 2});
        upload->encodeSignalEvent(uploaded, 1);
        upload->commit();
    });
    // Makes sure that the upload has been committed, so that only the abandoned buffer can still
    // be holding it back.
    DispatchQueue::global().drain();
    finish();
    // finish returns although the frame is blocked, so waiting until idle does not hang on work
    // that cannot go on yet.
    EXPECT_FALSE(completed);

    // Dropping the test's reference gives up the reserved place. The upload can then run, signal
    // the event and release the frame.
    abandoned.reset();
    // Two texture rows stretched over 8 pixel rows give 4 rows each: the upper one green, the
    // lower one black.
    EXPECT_TRUE(onlyAreaIs(finish(), {0, 0, kSide, 4}, kGreen));
    EXPECT_TRUE(completed);
}

TEST_F(MetalDevice, RefusesCopiesAndDrawsThatWouldOverrun) {
    const auto commands = frames->commandBuffer();
    // The texture is one pixel wide, so a region that starts at x = 1 lies outside it. The next
    // copy has a valid region but a source of 1 byte where 4 are needed.
    EXPECT_THROW(commands->copyFromBuffer(bufferOf({0U}), 4, white, {1, 0, 1, 1}),
                 std::out_of_range);
    EXPECT_THROW(commands->copyFromBuffer(bufferOf({'x'}), 4, white, {0, 0, 1, 1}),
                 std::out_of_range);

    // The tint block needs 16 bytes and this buffer has 4. Unlike the copies, such a draw does not
    // throw: it is left out, and the frame is still presented with its 64 pixels in the clear
    // colour.
    commitFrame([&](auto& encoder, auto&) { drawQuad(encoder, bufferOf({1.0F}), white); });
    EXPECT_EQ(finish().count(kBlack), kSide * kSide);
}

}  // namespace
}  // namespace zarvo::platform
