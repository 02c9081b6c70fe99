/*
 * Drives a Metal device and its rendering manager through whole frames and checks what comes out:
 * pixels read back, buffer contents, log counts and object identity. A drawing test runs
 * beginFrame, screenEncoder, drawQuad and endFrame in that order, and finish() then hands back the
 * picture. Tests about late uploads park a task on the global dispatch queue behind a latch, so
 * that the copies run after the step under test. Tests about buffers step through several frames
 * instead, because memory is kept per frame slot and a slot comes round again on the fourth
 * beginFrame.
 */
#include <atomic>
#include <cstring>
#include <future>
#include <latch>
#include <thread>

#include "platform/metal/Dispatch.h"
#include "tests/graphics/metal/MetalFrameFixture.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/metal/MetalBuffers.h"
#include "zarvo/graphics/metal/MetalRenderTarget.h"
#include "zarvo/graphics/metal/MetalResourceManager.h"
#include "zarvo/graphics/metal/MetalTexture2D.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::test {
namespace {

using graphics::metal::MetalTexture2D;
using namespace std::chrono_literals;

// Builds a square image of one colour. The copy writes as many bytes as `pixel` lists, so the list
// must match the format's pixel size: two for GrayAlpha, four for RGBA. A longer one would run
// past the image at its last pixel.
std::shared_ptr<image::ImageData> imageOf(image::PixelFormat format, std::uint32_t side,
                                          std::initializer_list<std::uint8_t> pixel) {
    auto image = std::make_shared<image::ImageData>(side, side, format);
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            std::ranges::copy(pixel, image->getPixel(x, y));
        }
    }
    return image;
}

// Creates the texture with size 0 by 0, so that the upload gives it its size. Nearest filtering
// keeps neighbouring texels from mixing, which lets tests compare exact colours.
std::shared_ptr<MetalTexture2D> textureOf(graphics::metal::MetalGraphicsDevice& device,
                                          const std::shared_ptr<image::ImageData>& image) {
    auto texture = std::dynamic_pointer_cast<MetalTexture2D>(device.createTexture2D(
        0, 0, image->getPixelFormat(),
        {graphics::SamplerFilterType::Nearest, graphics::SamplerFilterType::Nearest}));
    texture->upload(image);
    return texture;
}

using MetalFrames = MetalFrameTest;

// With the replay held, no committed frame completes. Three frames can still be begun and ended;
// the fourth beginFrame has to wait, so it runs on its own thread to leave this one free to lift
// the hold.
TEST_F(MetalFrames, FourthFrameBlocksUntilTheFirstCompletes) {
    auto hold = gpu().holdReplay();
    for (int frame = 0; frame < 3; ++frame) {
        beginFrame();
        (void)screenEncoder();
        endFrame();
    }
    // Atomic because this thread reads it while the other may be writing it.
    std::atomic<bool> fourthBegan = false;
    std::thread fourth([&] {
        beginFrame();
        fourthBegan = true;
    });
    // Gives the thread time to reach beginFrame; a call that did not block would have set the flag
    // by the end of this wait.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(fourthBegan);

    // The hold must go before the join: the thread ends only when beginFrame returns, and that
    // needs the first frame to complete. After the join the fourth frame is open, and this thread
    // encodes and ends it.
    hold.invalidate();
    fourth.join();
    EXPECT_TRUE(fourthBegan);
    (void)screenEncoder();
    endFrame();
    (void)finish();
}

TEST_F(MetalFrames, DrawsKnownPixelsAndReadsSmallFormatsAsOpenGLESDoes) {
    struct Case {
        image::PixelFormat format;
        std::initializer_list<std::uint8_t> pixel;
        image::Color expected;
    };
    // Drawn without blending, so that each channel shows: where a swizzle is missing, one- and
    // two-channel images turn red.
    const Case cases[] = {
        {image::PixelFormat::RGB, {255, 0, 0}, kRed},
        {image::PixelFormat::Gray, {128}, image::Color(0x808080FF)},
        {image::PixelFormat::GrayAlpha, {255, 0}, kWhite},
        {image::PixelFormat::Alpha, {255}, kBlack},
        {image::PixelFormat::RGBA, {0, 0, 255, 255}, kBlue},
    };
    // Gray 128 is 0x80 and has to reach red, green and blue alike, with full alpha, hence
    // 0x808080FF. An Alpha image has no colour of its own and reads as black.
    for (const auto& [format, pixel, expected] : cases) {
        const auto texture = textureOf(device(), imageOf(format, 2, pixel));
        beginFrame();
        // Clears to green and then draws into the left half only. Pixel (1, 1) therefore shows the
        // texture, while the one at kSide - 1 must keep the clear colour, which proves that the
        // viewport was respected.
        auto& encoder = screenEncoder({0, 1, 0, 1});
        encoder.setViewport({0, 0, kSide / 2, kSide});
        drawQuad(encoder, tintOf(1, 1, 1), texture->getMTLTexture(), texture->getSamplerState());
        endFrame();
        const auto& picture = finish();
        EXPECT_TRUE(pixelIs(picture, 1, 1, expected)) << static_cast<int>(format);
        EXPECT_TRUE(pixelIs(picture, kSide - 1, 1, kGreen));
    }
}

// The frame is begun before the texture exists and ended before its bytes are copied. Red
// everywhere shows that the frame still waited for that copy.
TEST_F(MetalFrames, DelayedUploadIsInTheFirstFrameThatUsesIt) {
    std::latch copying(1);
    // Occupies the queue so that upload copies wait. The task refers to the latch on this stack,
    // so count_down has to be reached before the test returns.
    platform::DispatchQueue::global().async([&] { copying.wait(); });

    beginFrame();
    auto& encoder = screenEncoder();
    // Registered after the frame began to wait for uploads, and copied only after the swap.
    const auto texture =
        textureOf(device(), imageOf(image::PixelFormat::RGBA, 2, {255, 0, 0, 255}));
    drawQuad(encoder, tintOf(1, 1, 1), texture->getMTLTexture(), texture->getSamplerState());
    endFrame();
    // Released after endFrame, so that the copy cannot slip in early, but before finish(), which
    // needs the frame done and hence the copy.
    copying.count_down();

    EXPECT_TRUE(areaIs(finish(), {0, 0, kSide, kSide}, kRed));
}

// The image is painted blue between upload() and the delayed copy. A red picture means that the
// upload took the bytes as they were at the call; reading the image at copy time would give blue.
TEST_F(MetalFrames, ImageRedrawnAfterItsUploadLeavesTheTextureAsUploaded) {
    std::latch copying(1);
    platform::DispatchQueue::global().async([&] { copying.wait(); });
    const auto image = imageOf(image::PixelFormat::RGBA, 2, {255, 0, 0, 255});
    const auto texture = textureOf(device(), image);
    // As widgets do with the image that they draw into.
    image->fillColor(image::Color(0x0000FFFF));
    copying.count_down();

    beginFrame();
    drawQuad(screenEncoder(), tintOf(1, 1, 1), texture->getMTLTexture(),
             texture->getSamplerState());
    endFrame();
    EXPECT_TRUE(areaIs(finish(), {0, 0, kSide, kSide}, kRed));
}

TEST_F(MetalFrames, OverlappingUploadsOfOneTextureEachKeepTheirBytes) {
    // An atlas: made with its size, filled piece by piece while earlier copies still wait.
    std::latch copying(1);
    platform::DispatchQueue::global().async([&] { copying.wait(); });
    const auto texture = std::dynamic_pointer_cast<MetalTexture2D>(device().createTexture2D(
        4, 4, image::PixelFormat::RGBA,
        {graphics::SamplerFilterType::Nearest, graphics::SamplerFilterType::Nearest}));
    // Blue, red over everything, then blue again at (2, 2). Kept in order, the copies leave one
    // blue quarter on red. If the red one ran last it would hide the blue, and if the pieces
    // shared staging memory they would show each other's bytes.
    texture->uploadPartially(imageOf(image::PixelFormat::RGBA, 2, {0, 0, 255, 255}), 2, 2);
    texture->uploadPartially(imageOf(image::PixelFormat::RGBA, 4, {255, 0, 0, 255}), 0, 0);
    texture->uploadPartially(imageOf(image::PixelFormat::RGBA, 2, {0, 0, 255, 255}), 2, 2);
    // The texture already has its 4 by 4 size, so a 5 by 5 image is refused with one message. Had
    // it been applied, the red area checked below would be blue.
    texture->upload(imageOf(image::PixelFormat::RGBA, 5, {0, 0, 255, 255}));
    EXPECT_EQ(log().count("Exceed image size."), 1);
    log().clear();

    beginFrame();
    auto& encoder = screenEncoder();
    drawQuad(encoder, tintOf(1, 1, 1), texture->getMTLTexture(), texture->getSamplerState());
    endFrame();
    copying.count_down();
    const auto& picture = finish();
    // The four texels of a side span kSide pixels, so texels 0 and 1 cover the first half and
    // texels 2 and 3, where the blue piece lies, the second.
    EXPECT_TRUE(areaIs(picture, {0, 0, kSide / 2, kSide / 2}, kRed));
    EXPECT_TRUE(areaIs(picture, {kSide / 2, kSide / 2, kSide / 2, kSide / 2}, kBlue));
}

// A texture created with size 0 has no Metal texture until its first upload, which fixes size and
// format together.
TEST_F(MetalFrames, FirstUploadGivesTheTextureItsSizeAndMetalFormat) {
    using image::PixelFormat;
    using platform::MTLPixelFormat;
    const std::pair<PixelFormat, MTLPixelFormat> cases[] = {
        {PixelFormat::RGB, MTLPixelFormat::RGBA8Unorm},
        {PixelFormat::RGBA, MTLPixelFormat::RGBA8Unorm},
        {PixelFormat::RGB565, MTLPixelFormat::B5G6R5Unorm},
        {PixelFormat::RGBA4444, MTLPixelFormat::ABGR4Unorm},
        {PixelFormat::Alpha, MTLPixelFormat::R8Unorm},
        {PixelFormat::Gray, MTLPixelFormat::R8Unorm},
        {PixelFormat::GrayAlpha, MTLPixelFormat::RG8Unorm},
        {PixelFormat::Gray16, MTLPixelFormat::R16Unorm},
    };
    for (const auto& [format, metal] : cases) {
        const auto texture =
            std::dynamic_pointer_cast<MetalTexture2D>(device().createTexture2D(0, 0, format, {}));
        EXPECT_EQ(texture->getMTLTexture(), nullptr);
        // Width and height differ, so that a swap of the two would be noticed.
        texture->upload(std::make_shared<image::ImageData>(3, 2, format));
        ASSERT_NE(texture->getMTLTexture(), nullptr) << static_cast<int>(format);
        EXPECT_EQ(texture->getMTLTexture()->pixelFormat(), metal) << static_cast<int>(format);
        // RGB is stored with four channels, and the texture reports the format that it holds, not
        // the one asked for. The others report their own.
        EXPECT_EQ(texture->getPixelFormat(),
                  format == PixelFormat::RGB ? PixelFormat::RGBA : format);
        EXPECT_EQ(texture->getWidth(), 3U);
        EXPECT_EQ(texture->getHeight(), 2U);
    }
    EXPECT_EQ(log().count("Exceed image size."), 0);
}

// An image of twice the largest width and height 2 is halved on both sides to keep its shape. With
// a limit of 1000, for instance, 2000 by 2 becomes 1000 by 1.
TEST_F(MetalFrames, ATextureWiderThanTheDeviceTakesIsMadeAtItsLargestWithAWarning) {
    const std::uint32_t largest = device().getMaxTextureSize();
    const auto wide = std::make_shared<image::ImageData>(2 * largest, 2, image::PixelFormat::RGBA);
    wide->clear();
    // The size can pass the limit at creation or at the first upload. Clearing the log on each
    // round keeps the counts apart: either way there is one warning, and the oversized image is
    // scaled down, not refused.
    for (const bool sized : {true, false}) {
        SCOPED_TRACE(sized ? "made with a size" : "sized by its first upload");
        log().clear();
        const auto texture = std::dynamic_pointer_cast<MetalTexture2D>(
            device().createTexture2D(sized ? static_cast<int>(2 * largest) : 0, sized ? 2 : 0,
                                     image::PixelFormat::RGBA, {}));
        texture->upload(wide);
        ASSERT_NE(texture->getMTLTexture(), nullptr);
        EXPECT_EQ(texture->getMTLTexture()->width(), static_cast<int>(largest));
        EXPECT_EQ(texture->getMTLTexture()->height(), 1);
        EXPECT_EQ(log().count("passes the device's largest texture of " + std::to_string(largest) +
                              " pixels a side"),
                  1);
        EXPECT_EQ(log().count("Exceed image size."), 0);
    }
}

TEST_F(MetalFrames, PartialUploadMustFitAFilledTexture) {
    const auto piece = imageOf(image::PixelFormat::RGBA, 10, {0, 0, 255, 255});
    const auto texture = std::dynamic_pointer_cast<MetalTexture2D>(
        device().createTexture2D(0, 0, image::PixelFormat::RGBA, {}));
    // A texture without a size has no area to place a piece in, so the call logs and creates
    // nothing.
    texture->uploadPartially(piece, 0, 0);
    EXPECT_EQ(log().count("Exceed image size."), 1);
    EXPECT_EQ(texture->getMTLTexture(), nullptr);

    texture->upload(imageOf(image::PixelFormat::RGBA, 100, {255, 0, 0, 255}));
    // Ten pixels from 90 end exactly at 100, the texture's edge, and add no message. From 91 they
    // would end at 101, so the next two calls are refused, one for each axis, and the count goes
    // from 1 to 3.
    texture->uploadPartially(piece, 90, 90);
    EXPECT_EQ(log().count("Exceed image size."), 1);
    texture->uploadPartially(piece, 91, 90);
    texture->uploadPartially(piece, 90, 91);
    EXPECT_EQ(log().count("Exceed image size."), 3);
    log().clear();
}

TEST_F(MetalFrames, RenderTargetsReportTheirTexturesAndDrawable) {
    using graphics::metal::MetalRenderTarget;
    // Wraps a ready Metal texture without a sampler, since the target is asked about sizes and
    // identities and nothing is drawn.
    const auto colorOf = [this](int width, int height) {
        return std::make_shared<MetalTexture2D>(
            &device(),
            std::make_shared<platform::MTLTexture>(
                platform::MTLTextureDescriptor{.pixelFormat = platform::MTLPixelFormat::BGRA8Unorm,
                                               .width = width,
                                               .height = height}),
            nullptr);
    };
    const auto first = colorOf(6, 4);
    const auto depth = colorOf(6, 4);
    // The colour textures differ in size on purpose: width and height come from the first, 6 by 4,
    // and not from the 2 by 2 one.
    MetalRenderTarget textures({first, colorOf(2, 2)}, depth);
    EXPECT_EQ(textures.getTargetCount(), 2U);
    EXPECT_EQ(textures.getWidth(), 6);
    EXPECT_EQ(textures.getHeight(), 4);
    EXPECT_EQ(textures.getRenderTargetScale(), 1.0F);
    EXPECT_EQ(textures.getTarget(), graphics::device::RenderTargetType::Texture2D);
    EXPECT_EQ(textures.getMTLColorTexture(0), first->getMTLTexture());
    EXPECT_EQ(textures.getMTLDepthStencilTexture(), depth->getMTLTexture());
    EXPECT_EQ(textures.getStencilTexture(), depth);
    EXPECT_THROW((void)textures.getColorTexture(2), std::out_of_range);
    EXPECT_THROW((void)textures.getMTLColorTexture(2), std::out_of_range);
    // With no colour texture there is no first one to take a size from, so the constructor throws.
    EXPECT_THROW(MetalRenderTarget(MetalRenderTarget::Textures{}, depth), std::out_of_range);

    // A later size replaces the textures but keeps the count.
    textures.resizeTarget(3, 3, {colorOf(3, 3)}, depth);
    EXPECT_EQ(textures.getWidth(), 3);
    EXPECT_EQ(textures.getTargetCount(), 2U);

    const auto layer = std::make_shared<platform::CAMetalLayer>();
    layer->setDrawableSize(kSide, kSide);
    MetalRenderTarget drawable(layer, depth);
    EXPECT_EQ(drawable.getTargetCount(), layer->maximumDrawableCount());
    // A target backed by a layer has no texture until a drawable is acquired. From then on every
    // index asked for here, even 7, gives the texture of the current drawable.
    EXPECT_EQ(drawable.getMTLColorTexture(0), nullptr);
    drawable.acquireNextDrawable();
    ASSERT_TRUE(drawable.getCurrentDrawable().has_value());
    const auto shown = drawable.getCurrentDrawable()->texture();
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(drawable.getMTLColorTexture(0), shown);
    EXPECT_EQ(drawable.getMTLColorTexture(7), shown);
}

TEST_F(MetalFrames, ReleasesBuffersOnlyWhenTheirSlotComesRound) {
    auto buffer =
        std::dynamic_pointer_cast<graphics::metal::IMTLVertexBuffer>(device().createVertexBuffer(
            graphics::buffer::VertexComponentPreset::GetP(), graphics::BufferUsageType::Static, 4));
    // A weak pointer, so that the test itself does not keep the memory alive and its expiry shows
    // when the manager lets go.
    const std::weak_ptr<platform::MTLBuffer> memory = buffer->getMtlBuffer();
    const auto slot = manager().getCurrentSwapchainIndex();
    // Dropping the last owner must not free the memory at once, because frames in flight may still
    // read it. It lives through three more frames and is gone when the fourth opens on the slot
    // noted above.
    buffer.reset();
    ASSERT_FALSE(memory.expired());

    // The engine releases, after each wait for a slot, the slot of the frame about to open.
    for (int frame = 0; frame < 3; ++frame) {
        beginFrame();
        EXPECT_FALSE(memory.expired()) << frame;
        endFrame();
    }
    beginFrame();
    EXPECT_EQ(manager().getCurrentSwapchainIndex(), slot);
    EXPECT_TRUE(memory.expired());
    endFrame();
    (void)finish();
}

TEST_F(MetalFrames, StreamUploadBetweenFramesNeverTouchesTheCommittedSlot) {
    auto buffer =
        std::dynamic_pointer_cast<graphics::metal::IMTLVertexBuffer>(device().createVertexBuffer(
            graphics::buffer::VertexComponentPreset::GetP(), graphics::BufferUsageType::Stream, 1));
    buffer->makeSync();  // nothing to copy yet

    // Twelve bytes are three floats, one vertex of position.
    auto bytes = std::make_shared<base::container::ByteArray>(12);
    bytes->writeFloat32(1);
    bytes->writeFloat32(2);
    bytes->writeFloat32(3);
    beginFrame();
    buffer->upload(bytes, 0, 1);
    const auto committed = buffer->getMtlBuffer();
    endFrame();

    // Overwrites the first float of the same array, so that a buffer which merely pointed at these
    // bytes would change too.
    bytes->setPosition(0);
    bytes->writeFloat32(9);
    // No frame is open here, and the memory of the ended frame may still be read. The new value
    // must therefore stay out of `committed`, which keeps 1, until the next frame's makeSync
    // writes 9 to another slot's memory.
    buffer->upload(bytes, 0, 1);
    EXPECT_EQ(*reinterpret_cast<const float*>(committed->contents().data()), 1.0F);

    beginFrame();
    buffer->makeSync();
    EXPECT_NE(buffer->getMtlBuffer(), committed);
    EXPECT_EQ(*reinterpret_cast<const float*>(buffer->getMtlBuffer()->contents().data()), 9.0F);

    // Copies that overrun the bytes or the buffer are refused.
    buffer->upload(bytes, 4, 1);
    buffer->upload(bytes, 0, 2);
    EXPECT_EQ(buffer->getCount(), 1U);
    EXPECT_EQ(log().count("overruns"), 2);
    log().clear();
    endFrame();
    (void)finish();
}

// Weak pointers watch the source bytes. The buffer has to own them while some slot lacks them, and
// to drop them after that, or each upload would hold its data twice.
TEST_F(MetalFrames, BuffersLetGoOfTheirBytesOnceEverySlotHoldsThem) {
    const auto makeBuffer = [this](graphics::BufferUsageType usage) {
        return std::dynamic_pointer_cast<graphics::metal::IMTLVertexBuffer>(
            device().createVertexBuffer(graphics::buffer::VertexComponentPreset::GetP(), usage, 1));
    };
    const auto makeBytes = [](float x) {
        auto bytes = std::make_shared<base::container::ByteArray>(12);
        bytes->writeFloat32(x);
        bytes->writeFloat32(2);
        bytes->writeFloat32(3);
        return bytes;
    };
    const auto firstFloat = [](graphics::metal::IMTLVertexBuffer& buffer) {
        return *reinterpret_cast<const float*>(buffer.getMtlBuffer()->contents().data());
    };

    // A static buffer has one slot, which the upload fills.
    const auto still = makeBuffer(graphics::BufferUsageType::Static);
    auto bytes = makeBytes(1);
    const std::weak_ptr<base::container::ByteArray> stillBytes = bytes;
    beginFrame();
    still->upload(bytes, 0, 1);
    bytes.reset();
    // Already gone before makeSync, so the upload itself did the copying and the sync has nothing
    // left to fetch.
    EXPECT_TRUE(stillBytes.expired());
    still->makeSync();
    EXPECT_EQ(firstFloat(*still), 1.0F);
    endFrame();

    // A stream buffer keeps them until the last of its slots has been brought up to them.
    const auto stream = makeBuffer(graphics::BufferUsageType::Stream);
    bytes = makeBytes(5);
    const std::weak_ptr<base::container::ByteArray> streamBytes = bytes;
    beginFrame();
    stream->upload(bytes, 0, 1);
    stream->makeSync();
    endFrame();
    // From here the buffer alone keeps the bytes, since only one slot has been synced so far.
    bytes.reset();
    EXPECT_FALSE(streamBytes.expired());
    // Each round syncs the slot of a new frame. The limit of 8 ends the loop when the bytes are
    // never released, so the test fails below instead of hanging.
    for (int frame = 0; frame < 8 && !streamBytes.expired(); ++frame) {
        beginFrame();
        stream->makeSync();
        EXPECT_EQ(firstFloat(*stream), 5.0F);
        endFrame();
    }
    EXPECT_TRUE(streamBytes.expired());
    // With the source gone, a further frame must still read 5 from the slot's own copy.
    beginFrame();
    stream->makeSync();
    EXPECT_EQ(firstFloat(*stream), 5.0F);
    endFrame();
    (void)finish();
}

TEST_F(MetalFrames, IndexBuffersHoldAndReport16BitIndicesWhateverTheirSource) {
    for (const auto type : {graphics::DataType::Uint8, graphics::DataType::Uint16}) {
        const auto buffer = std::dynamic_pointer_cast<graphics::metal::IMTLIndexBuffer>(
            device().createIndexBuffer(type, graphics::BufferUsageType::Static, 2));
        // Four bytes hold two 16-bit indices; the 8-bit case fills the first two and must be
        // widened by the upload.
        auto bytes = std::make_shared<base::container::ByteArray>(4);
        if (type == graphics::DataType::Uint8) {
            bytes->writeUint8(7);
            bytes->writeUint8(200);
        } else {
            bytes->writeUint16(7);
            bytes->writeUint16(200);
        }
        buffer->upload(bytes, 0, 2);

        // A pass that draws with the reported type reads the indices as they were given.
        EXPECT_EQ(buffer->getDataType(), graphics::DataType::Uint16) << static_cast<int>(type);
        std::uint16_t indices[2] = {};
        std::memcpy(indices, buffer->getMtlBuffer()->contents().data(), sizeof indices);
        EXPECT_EQ(indices[0], 7);
        // 200 has its top bit set as a byte, so widening it as a signed value would give 65480
        // here.
        EXPECT_EQ(indices[1], 200);
    }
}

// Each frame slot has its own block count, and a slot grows when resize runs while it is current.
// Before that it has no buffer and refuses updates.
TEST_F(MetalFrames, UniformBuffersGrowSlotBySlot) {
    graphics::metal::MetalUniformBuffer perRenderable(
        &device(), graphics::metal::UniformBlockType::PerRenderable, 64, 1);
    EXPECT_EQ(perRenderable.getNumBlocks(), 0U);
    EXPECT_EQ(perRenderable.getBuffer(), nullptr);
    const float value = 1;
    EXPECT_FALSE(perRenderable.update(0, sizeof value, &value));

    perRenderable.resize(3);
    EXPECT_EQ(perRenderable.getSize(), 192U);
    // Three blocks of 64 bytes make 192. Four bytes at 188 end exactly there and fit; at 189 they
    // would end at 193 and are refused.
    EXPECT_TRUE(perRenderable.update(188, sizeof value, &value));
    EXPECT_FALSE(perRenderable.update(189, sizeof value, &value));
    // Asking for fewer blocks does not shrink the slot, so the count stays at 3.
    perRenderable.resize(2);
    EXPECT_EQ(perRenderable.getNumBlocks(), 3U);

    beginFrame();
    endFrame();
    // The second frame opens a slot that the resize above did not reach, so it still has no
    // blocks.
    beginFrame();
    EXPECT_EQ(perRenderable.getNumBlocks(), 0U);
    endFrame();
    (void)finish();
}

TEST_F(MetalFrames, TextureTargetsAndEncodersBelongToTheirView) {
    // These addresses serve purely as keys to tell two views apart. No renderer lives there, so
    // they must not be dereferenced.
    const auto* first = reinterpret_cast<const graphics::effect::IRenderer*>(0x10);
    const auto* second = reinterpret_cast<const graphics::effect::IRenderer*>(0x20);
    const graphics::metal::MetalRenderTargetCreateInfo info{.size = {4, 4}};
    manager().createTextureRenderTarget(first, info, true);
    manager().createTextureRenderTarget(second, info, true);
    // Target 1 belongs to its view, while target 0 is the same object for both.
    EXPECT_NE(manager().getRenderTarget(first, 1), manager().getRenderTarget(second, 1));
    EXPECT_EQ(manager().getRenderTarget(first, 0), manager().getRenderTarget(second, 0));

    beginFrame();
    const auto target = manager().getRenderTarget(first, 1);
    manager().makeNewRenderCommandEncoder(first, 1,
                                          {.colorTexture = target->getMTLColorTexture(0)});
    EXPECT_NE(manager().getRenderCommandEncoder(first, 1), nullptr);
    EXPECT_EQ(manager().getRenderCommandEncoder(second, 1), nullptr);

    manager().recreateAdditionalRenderTargets(first, {0, 0, 6, 5});
    EXPECT_EQ(manager().getRenderTarget(first, 2)->getWidth(), 6);
    // Removing a view drops its encoders and its targets. The two lookups then differ: a missing
    // encoder is null, but a missing target throws.
    manager().removeRenderView(first);
    EXPECT_EQ(manager().getRenderCommandEncoder(first, 1), nullptr);
    EXPECT_THROW((void)manager().getRenderTarget(first, 1), std::out_of_range);
    endFrame();
    (void)finish();
}

TEST_F(MetalFrames, CachesSamplersAndNeverMipmapsThem) {
    const graphics::SamplerType mipmapped{
        .minFilter = graphics::SamplerFilterType::LinearMipmapLinear, .useMipmap = true};
    // Equal sampler settings yield the same object on the second call, so it comes from the cache.
    const auto& sampler = device().findOrCreateSamplerState(mipmapped);
    EXPECT_EQ(sampler, device().findOrCreateSamplerState(mipmapped));
    // The mip filter is off although the settings ask for mipmaps. Below, with useMipmap left
    // unset, NearestMipmapNearest does give a Nearest mip filter.
    EXPECT_EQ(sampler->descriptor().mipFilter, platform::MTLSamplerMipFilter::NotMipmapped);
    EXPECT_EQ(device()
                  .findOrCreateSamplerState(
                      {.minFilter = graphics::SamplerFilterType::NearestMipmapNearest})
                  ->descriptor()
                  .mipFilter,
              platform::MTLSamplerMipFilter::Nearest);

    // Index buffers hold 16-bit indices, so a 32-bit type is rejected at creation.
    EXPECT_THROW((void)device().createIndexBuffer(graphics::DataType::Uint32,
                                                  graphics::BufferUsageType::Static, 3),
                 std::logic_error);
    EXPECT_EQ(device().getRenderTargetTexture(nullptr, 0), nullptr);
    EXPECT_EQ(device().getShaderProgram("a", "b"), nullptr);
    EXPECT_NE(device().getDefaultTexture(), nullptr);
}

TEST_F(MetalFrames, ResizeToANewSizeAloneGivesANearestDepthTexture) {
    // Fetches the depth texture anew on each call, because a resize to another size replaces it.
    const auto samplerOf = [this] {
        const auto depth = std::dynamic_pointer_cast<MetalTexture2D>(
            manager().getDefaultRenderTarget()->getDepthTexture());
        return depth->getSamplerState()->descriptor();
    };
    const auto prepared = manager().getDefaultRenderTarget()->getDepthTexture();
    EXPECT_EQ(samplerOf().minFilter, platform::MTLSamplerMinMagFilter::Linear);

    // The size is unchanged, so the depth texture must remain the same object; the next resize
    // makes a new one, and its filters turn from Linear to Nearest.
    manager().resize(manager().getLayerSize());
    EXPECT_EQ(manager().getDefaultRenderTarget()->getDepthTexture(), prepared);

    manager().resize({kSide * 2, kSide});
    EXPECT_EQ(manager().getLayerSize(), (base::toolkit::SizeT<unsigned int>{kSide * 2, kSide}));
    EXPECT_NE(manager().getDefaultRenderTarget()->getDepthTexture(), prepared);
    EXPECT_EQ(manager().getDefaultRenderTarget()->getDepthTexture()->getWidth(), kSide * 2);
    EXPECT_EQ(samplerOf().minFilter, platform::MTLSamplerMinMagFilter::Nearest);
    EXPECT_EQ(samplerOf().magFilter, platform::MTLSamplerMinMagFilter::Nearest);
    manager().resize({kSide, kSide});
}

TEST_F(MetalFrames, UpdatedLayerIsTheOneSizedAndReported) {
    const auto before = manager().getLayer();
    const auto layer = std::make_shared<platform::CAMetalLayer>();
    // The size goes to the new layer and leaves the old one's drawable alone.
    manager().updateLayer(layer, {24, 12});
    EXPECT_EQ(manager().getLayer(), layer);
    EXPECT_EQ(manager().getLayerSize(), (base::toolkit::SizeT<unsigned int>{24, 12}));
    EXPECT_NE(before->drawableWidth(), 24);

    // No size is passed here, so the manager reports the one that the layer already has.
    manager().setNativeLayer(before);
    EXPECT_EQ(manager().getLayer(), before);
    EXPECT_EQ(manager().getLayerSize().width, static_cast<unsigned int>(before->drawableWidth()));
}

TEST_F(MetalFrames, DeviceNamesItselfAndClonesUninitialised) {
    EXPECT_EQ(device().toString(), "MetalGraphicsDevice");
    // The clone shares the original's info, down to the address, but has no managers and no
    // default texture of its own.
    const auto clone =
        std::dynamic_pointer_cast<graphics::metal::MetalGraphicsDevice>(device().memberwiseClone());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), &device());
    EXPECT_EQ(&clone->getInfo(), &device().getInfo());
    EXPECT_EQ(clone->getRenderingManager(), nullptr);
    EXPECT_EQ(clone->getResourceManager(), nullptr);
    EXPECT_EQ(clone->getDefaultTexture(), nullptr);
}

}  // namespace
}  // namespace zarvo::test
