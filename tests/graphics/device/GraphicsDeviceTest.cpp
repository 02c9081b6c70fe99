/*
 * Runs the graphics device against a real OpenGL ES context and judges it by the pixels it draws,
 * the objects it leaves behind and the messages it logs. The tests share one fixture under several
 * names, which only group them by subject: device, buffers, textures, render targets and shaders.
 * Most draw a quad or a texture over the 16 by 16 surface and compare areas of the picture. Those
 * about ownership count the OpenGL objects before and after, so whatever a draw creates on first
 * use has to exist before the first count.
 */
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "tests/graphics/device/DrawingTest.h"
#include "tests/support/TestAssets.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/RenderBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/device/RenderTarget2D.h"
#include "zarvo/graphics/effect/ShaderProgram.h"
#include "zarvo/graphics/factory/GraphicsDeviceFactory.h"
#include "zarvo/graphics/renderable/RenderableCustomMesh.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::graphics::device {
namespace {

using namespace test;
using buffer::VertexComponentPreset;
using effect::EffectParameterType;
using image::Color;
using image::ImageData;
using image::PixelFormat;

using GraphicsDevice = DrawingTest;
using Buffer = DrawingTest;
using Texture = DrawingTest;
using RenderTarget = DrawingTest;
using Shader = DrawingTest;

// Without blending between texels, each area of the picture shows the exact colour of one texel.
constexpr SamplerType kNearest{SamplerFilterType::Nearest, SamplerFilterType::Nearest};

std::shared_ptr<ImageData> filledImage(int width, int height, Color color,
                                       PixelFormat format = PixelFormat::RGBA) {
    auto image = std::make_shared<ImageData>(width, height, format);
    image->fillColor(color);
    return image;
}

TEST(GraphicsDeviceFactory, MakesAWorkingDeviceOnlyForOpenGL) {
    EXPECT_EQ(factory::CreateGraphicsDevice({}), nullptr);
    const GraphicsDeviceInfo metal{.type = GraphicsDeviceType::Metal};
    // Creating the device succeeds even for Metal; it is initialize() that throws.
    EXPECT_THROW(factory::CreateGraphicsDevice(metal)->initialize(), std::logic_error);
}

TEST(GraphicsDeviceInfo, ConvertsOnlyColourFormatsToImageFormats) {
    using Format = DevicePixelFormat;
    for (const auto& [device, image] : {std::pair{Format::RGB, PixelFormat::RGB},
                                        {Format::RGBA, PixelFormat::RGBA},
                                        {Format::RGBA4, PixelFormat::RGBA4444},
                                        {Format::RGB565, PixelFormat::RGB565}}) {
        EXPECT_EQ(GraphicsDeviceInfo::DevicePixelFormatToImagePixelFormat(device), image);
    }
    for (const auto format : {Format::Depth16, Format::Depth24Stencil8, Format::Stencil8}) {
        try {
            (void)GraphicsDeviceInfo::DevicePixelFormatToImagePixelFormat(format);
            // Reached only if the conversion returned, so a format that converts after all fails
            // the test.
            ADD_FAILURE() << static_cast<std::uint32_t>(format) << " converted";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Can't convert a format!");
        }
    }
}

TEST_F(GraphicsDevice, LeavesNoObjectBehind) {
    draw(Quad{}, kRed);
    draw(*device().getCachedTexture(filledImage(2, 2, kGreen), {}));
    (void)device().createRenderTarget2D(device().createTexture2D(4, 4, PixelFormat::RGBA, {}),
                                        kColorDepthStencilTarget);
    // Makes sure that there is something to free, or else the zero below would prove nothing.
    EXPECT_GT(surface().countObjects(), 0);

    device().release();
    EXPECT_EQ(surface().countObjects(), 0);
}

TEST_F(GraphicsDevice, DefaultTextureIsTheBundlesGridOrElseWhite) {
    EXPECT_EQ(device().getDefaultTexture()->getWidth(), 2U);
    draw(*device().getDefaultTexture());
    EXPECT_TRUE(areaIs(picture(), kAll, kWhite));

    releaseDevice();
    // The assets must be in place before device() is called again, since a device that starts
    // without them has the white texture 2 pixels wide.
    const TestAssets assets;
    EXPECT_EQ(device().getDefaultTexture()->getWidth(), 32U);
}

TEST_F(Buffer, DrawsARangeOfIndicesFromUnalignedIntegerVertices) {
    auto vertices =
        device().createVertexBuffer(VertexComponentPreset::GetPsT(), BufferUsageType::Dynamic, 5);
    auto bytes = std::make_shared<base::container::ByteArray>(vertices->getByteLength());
    for (const auto& [x, y] : {std::pair{9, 9}, {-1, -1}, {0, -1}, {0, 1}, {-1, 1}}) {
        // Two coordinates and five zeros make 7 x 2 = 14 bytes a vertex, which is no multiple of
        // 4.
        bytes->write(std::array<std::int16_t, 7>{std::int16_t(x), std::int16_t(y)});
    }
    // The offset counts in the source as well as in the buffer: vertices 1 to 4 land in places 1
    // to 4, and vertex 0, far outside the picture, is not sent.
    vertices->upload(bytes, 14, 4);
    auto indices = device().createIndexBuffer(DataType::Uint16, BufferUsageType::Static, 7);
    indices->upload(bytesOf<std::uint16_t>({0, 0, 0, 1, 2, 4, 3}), 0, 7);

    renderable::RenderableCustomMesh mesh(std::make_shared<Matrix4d>(), vertices, indices);
    mesh.setPrimitiveType(PrimitiveType::TriangleStrip);
    // Skips the three leading zeros. The strip then runs 1, 2, 4, 3, that is bottom left, bottom
    // right, top left, top right of the left half.
    mesh.setIndexOffset(3);
    mesh.setIndexLength(4);
    draw(mesh, kRed);
    EXPECT_TRUE(onlyAreaIs(picture(), kLeft, kRed));

    EXPECT_EQ(vertices->getCount(), 5U);
    vertices->setVertexComponent(VertexComponentPreset::GetPT());
    // The count follows from the layout: the same 70 bytes hold 5 vertices of 14 bytes, but only 3
    // whole ones of 20.
    EXPECT_EQ(vertices->getCount(), 3U);
}

/// How a quad asks for its shared buffers.
enum class Asking { OneByOne, Together };

/// A quad of layout "PT" in shared buffers, drawn by four indices of a triangle strip.
std::shared_ptr<renderable::RenderableCustomMesh> sharedQuad(IGraphicsDevice& device,
                                                             const Quad& quad,
                                                             Asking asking = Asking::OneByOne) {
    const auto [left, bottom, right, top, z] = quad;
    // Both ways must give buffers that work alike, so the rest of the function does not know which
    // one was used.
    auto [vertices, indices] =
        asking == Asking::Together
            ? device.createSharedMeshBuffers(VertexComponentPreset::GetPT(), 4, 4)
            : MeshBuffers{device.createSharedVertexBuffer(VertexComponentPreset::GetPT(), 4),
                          device.createSharedIndexBuffer(4)};
    // Five floats a vertex: position, then texture coordinate. The bottom corners have v = 1 and
    // the top ones v = 0, so the first row of an image appears at the top.
    vertices->upload(bytesOf<float>({left, bottom, z, 0, 1, right, bottom, z, 1, 1,  //
                                     left, top,    z, 0, 0, right, top,    z, 1, 0}),
                     0, 4);
    // Indices count from the quad's own first vertex, wherever its range lies in the shared
    // buffer, so drawing has to add the start of that range.
    indices->upload(bytesOf<std::uint16_t>({0, 1, 2, 3}), 0, 4);
    auto mesh = std::make_shared<renderable::RenderableCustomMesh>(std::make_shared<Matrix4d>(),
                                                                   vertices, indices);
    mesh->setPrimitiveType(PrimitiveType::TriangleStrip);
    mesh->setIndexOffset(0);
    mesh->setIndexLength(4);
    return mesh;
}

TEST_F(Buffer, SharedOnesDrawTheirOwnRangesAndLeaveNoObjectOnceAllAreDropped) {
    auto left = sharedQuad(device(), kLeftQuad, Asking::Together);
    auto right = sharedQuad(device(), {.left = 0});
    const auto& leftVertices = *left->getVertexBuffer(buffer::VertexSemantic::Position);
    const auto& rightVertices = *right->getVertexBuffer(buffer::VertexSemantic::Position);
    // Same buffer objects but different offsets: the two quads lie side by side, even though one
    // asked for its buffers together and the other one by one.
    EXPECT_EQ(leftVertices.getBuffer(), rightVertices.getBuffer());
    EXPECT_NE(leftVertices.getByteOffset(), rightVertices.getByteOffset());
    EXPECT_EQ(left->getIndexBuffer()->getBuffer(), right->getIndexBuffer()->getBuffer());
    EXPECT_NE(left->getIndexBuffer()->getByteOffset(), right->getIndexBuffer()->getByteOffset());

    // Each draws its own vertices, also right after the other, whose buffer is the same.
    draw(*right, kRed);
    EXPECT_TRUE(onlyAreaIs(picture(), kRight, kRed));
    draw(*left, kGreen);
    EXPECT_TRUE(areaIs(picture(), kLeft, kGreen));
    EXPECT_TRUE(areaIs(picture(), kRight, kRed));
    // One buffer of vertices and one of indices.
    const int held = surface().countObjects();

    // A range given back is taken again, and the buffers go with the last range.
    const std::uint32_t leftStart = leftVertices.getByteOffset();
    // Ends the life of the buffer that leftVertices refers to, which is why its offset was copied
    // first.
    left.reset();
    left = sharedQuad(device(), kLeftQuad, Asking::Together);
    EXPECT_EQ(left->getVertexBuffer(buffer::VertexSemantic::Position)->getByteOffset(), leftStart);
    left.reset();
    right.reset();
    // With both quads gone, one vertex buffer and one index buffer are freed, hence two objects
    // fewer.
    EXPECT_EQ(surface().countObjects(), held - 2);
}

TEST_F(Buffer, SharedOnesOfManyVerticesAreBuffersOfTheirOwn) {
    const auto shared = device().createSharedVertexBuffer(VertexComponentPreset::GetPT(), 4);
    // 100,000 vertices of 20 bytes take 2,000,000 bytes, and such a request gets a buffer object
    // to itself, starting at offset 0. Asking for vertices and indices together below must come to
    // the same.
    const auto large = device().createSharedVertexBuffer(VertexComponentPreset::GetPT(), 100'000);
    EXPECT_NE(large->getBuffer(), shared->getBuffer());
    EXPECT_EQ(large->getByteOffset(), 0U);
    EXPECT_EQ(large->getCount(), 100'000U);
    EXPECT_EQ(shared->getCount(), 4U);

    const auto [vertices, indices] =
        device().createSharedMeshBuffers(VertexComponentPreset::GetPT(), 100'000, 4);
    EXPECT_NE(vertices->getBuffer(), shared->getBuffer());
    EXPECT_EQ(vertices->getCount(), 100'000U);
    EXPECT_EQ(indices->getCount(), 4U);
}

TEST_F(Buffer, SkipsAnUploadThatOverrunsEitherSide) {
    const auto quad = makeQuad(device());
    auto& vertices = *quad->getVertexBuffer(buffer::VertexSemantic::Position);
    const auto zeros = [](std::size_t length) {
        return base::container::ByteArray::CopyOf(std::string(length, '\0'));
    };
    // Four vertices need 80 bytes and the source has 79. In the next call the source is long
    // enough, but 20 + 80 bytes pass the end of the 80 byte buffer. Had any of these zeros
    // arrived, corners would have moved to the centre and the quad would no longer fill the
    // picture.
    vertices.upload(zeros(79), 0, 4);
    vertices.upload(zeros(100), 20, 4);
    // 0x40000004 x 20 is 0x500000050, whose low 32 bits are 0x50 = 80, so the size has to be
    // worked out in more than 32 bits to be refused.
    vertices.upload(zeros(80), 0, 0x40000004);  // 80 bytes, if the size wraps round.
    // Six indices of 2 bytes need 12 and the source has 11. Seven have their 14 bytes in the
    // source, so only the length of the buffer can refuse them.
    quad->getIndexBuffer()->upload(zeros(11), 0, 6);
    quad->getIndexBuffer()->upload(zeros(14), 0, 7);

    draw(*quad, kRed);
    EXPECT_TRUE(areaIs(picture(), kAll, kRed));
    EXPECT_EQ(log().count("invalid index buffer upload parameter"), 2);
}

TEST_F(Buffer, RefusesOtherIndexTypesAndLengthsBeyond32Bits) {
    for (const auto type : {DataType::Uint8, DataType::Uint32}) {
        EXPECT_THROW((void)device().createIndexBuffer(type, BufferUsageType::Static, 3),
                     std::logic_error);
    }
    // At 16 bytes a vertex, 2^28 vertices take 2^32 bytes, one more than 32 bits can count.
    EXPECT_THROW((void)device().createVertexBuffer(VertexComponentPreset::GetP4(),
                                                   BufferUsageType::Static, 1U << 28),
                 std::length_error);
}

TEST_F(Texture, SamplesEveryPixelFormatThroughPaddedRows) {
    struct Case {
        PixelFormat format;
        std::vector<std::uint8_t> pixel;
        Color color;
    };
    // The two packed formats are stored low byte first. 0xF81F has red and blue at their largest,
    // 31, which becomes 255. 0x1234 has the digits 1, 2, 3 and 4, each multiplied by 17, since 15
    // x 17 = 255.
    const Case cases[]{
        {PixelFormat::Gray, {80}, {80, 80, 80, 255}},
        {PixelFormat::GrayAlpha, {80, 40}, {80, 80, 80, 40}},
        {PixelFormat::RGB, {10, 20, 30}, {10, 20, 30, 255}},
        {PixelFormat::RGBA, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {PixelFormat::RGB565, {0x1F, 0xF8}, {255, 0, 255, 255}},
        {PixelFormat::RGBA4444, {0x34, 0x12}, {17, 34, 51, 68}},
        {PixelFormat::Alpha, {80}, {0, 0, 0, 80}},
    };
    for (const auto& [format, pixel, color] : cases) {
        auto image = std::make_shared<ImageData>(1, 2, format);
        // The first row stays zero and the pixel goes into the second. A row of one pixel can be
        // shorter than the 4 bytes to which OpenGL aligns rows by default, so the lower half gets
        // its colour only if image and upload agree on where the second row starts.
        image->clear();
        std::ranges::copy(pixel, image->getPixel(0, 1));
        draw(*device().getCachedTexture(image, kNearest));
        EXPECT_TRUE(onlyAreaIs(picture(), {0, 8, 16, 8}, color)) << static_cast<int>(format);
    }
}

TEST_F(Texture, TakesAPartialUploadOnlyIfItFits) {
    const auto texture = device().createTexture2D(4, 4, PixelFormat::RGBA, kNearest);
    texture->upload(filledImage(4, 4, kBlue));
    // Another texture is the one bound last.
    const auto other = device().createTexture2D(4, 4, PixelFormat::RGBA, kNearest);
    draw(*other);

    // Fits exactly: columns 2 and 3 of row 1. A texel covers 4 by 4 pixels, so it shows at 8, 4
    // with a size of 8 by 4. The next upload would reach column 4, and the one after has a fifth
    // row; both are skipped with a message.
    texture->uploadPartially(filledImage(2, 1, kRed), 2, 1);
    texture->uploadPartially(filledImage(2, 1, kGreen), 3, 1);
    texture->upload(filledImage(4, 5, kGreen));
    // A wrong format throws, unlike a wrong size, which is only logged.
    EXPECT_THROW(texture->upload(filledImage(4, 4, kGreen, PixelFormat::RGB)), std::logic_error);

    draw(*texture);
    EXPECT_TRUE(onlyAreaIs(picture(), {8, 4, 8, 4}, kRed));
    EXPECT_EQ(picture().count(kGreen), 0);
    EXPECT_EQ(log().count("Exceed image size."), 2);
}

TEST_F(Texture, OneWiderThanTheDeviceTakesIsMadeAtItsLargestAndFilledScaledDown) {
    const std::uint32_t largest = device().getMaxTextureSize();
    // Red on the left half, blue on the right; GL_INVALID_VALUE would fail the fixture.
    const auto image = filledImage(static_cast<int>(2 * largest), 2, kRed);
    // The image is halved on both sides, so pixels are averaged in pairs. With an even limit the
    // colours meet between two pairs, and no texel mixes red and blue.
    image->fillColor(kBlue, {static_cast<int>(largest), 0, static_cast<int>(largest), 2});

    const auto& texture = device().getCachedTexture(image, kNearest);
    EXPECT_EQ(texture->getWidth(), largest);
    EXPECT_EQ(texture->getHeight(), 1U);
    draw(*texture);
    EXPECT_TRUE(onlyAreaIs(picture(), {0, 0, 8, 16}, kRed));
    EXPECT_TRUE(onlyAreaIs(picture(), {8, 0, 8, 16}, kBlue));
    EXPECT_EQ(log().count("a texture of " + std::to_string(2 * largest) +
                          " x 2 pixels passes the device's largest texture of " +
                          std::to_string(largest) + " pixels a side, and is drawn scaled down to " +
                          std::to_string(largest) + " x 1"),
              1)
        << testing::PrintToString(log().lines());
    // Scaling comes before the upload, so the size check finds an image that fits.
    EXPECT_FALSE(log().contains("Exceed image size."));
}

TEST_F(Texture, MipmapsAverageWhatIsTooFineToShow) {
    auto stripes = filledImage(64, 64, kBlack);
    // One white column in four. The 64 texels shrink to 16 pixels, so the mipmap level of 16 by 16
    // is used, where a texel is the average of a 4 by 4 block: 255 / 4 is about 64. Sampling the
    // full image would give black or white instead.
    for (int x = 0; x < 64; x += 4) {
        stripes->fillColor(kWhite, {x, 0, 1, 64});
    }
    draw(*device().getCachedTexture(
        stripes, {.minFilter = SamplerFilterType::NearestMipmapNearest, .useMipmap = true}));
    EXPECT_TRUE(areaIs(picture(), kAll, Color(64, 64, 64, 255)));
}

TEST_F(Texture, IsCachedByImageUntilRemoved) {
    const auto image = filledImage(2, 2, kRed);
    const auto first = device().getCachedTexture(image, {});
    // The key is the image object alone: other sampler settings still get the first texture, while
    // another image with equal pixels gets its own.
    EXPECT_EQ(device().getCachedTexture(image, kNearest), first);
    EXPECT_NE(device().getCachedTexture(filledImage(2, 2, kRed), {}), first);

    device().removeCachedTexture(image);
    // The test still holds the first texture, so the new one cannot happen to have the same
    // address.
    EXPECT_NE(device().getCachedTexture(image, {}), first);
}

TEST_F(Texture, WarnsOfASizeThatIsNoPowerOfTwo) {
    (void)device().createTexture2D(1, 512, PixelFormat::RGB, {.wrapS = SamplerWrapType::Repeat});
    // 1 and 512 are both powers of two, so repeating is allowed and nothing is logged. OpenGL ES
    // 2.0 cannot repeat a texture of another size, hence the error for 300 x 256, while the 256 x
    // 3 one, which does not ask to repeat, gets a warning.
    EXPECT_FALSE(log().contains("OpenGL ES 2.0"));
    (void)device().createTexture2D(300, 256, PixelFormat::RGB, {.wrapT = SamplerWrapType::Repeat});
    EXPECT_TRUE(log().contains("OpenGL ES 2.0 Error: 300 x 256"));
    (void)device().createTexture2D(256, 3, PixelFormat::RGB, {});
    EXPECT_TRUE(log().contains("OpenGL ES 2.0 Warning: 256 x 3"));
}

TEST_F(RenderTarget, TestsDepthInItsTextureAfterAResize) {
    RenderTargetDescriptor depthOnly = kColorDepthStencilTarget;
    depthOnly.depthFormat = DevicePixelFormat::Depth16;
    depthOnly.stencilAttachment = AttachmentType::None;

    for (const auto& descriptor : {kColorDepthStencilTarget, depthOnly}) {
        const auto target = device().createRenderTarget2D(
            device().createTexture2D(4, 4, PixelFormat::RGBA, kNearest), descriptor);
        // The target starts at 4 by 4 and must grow along with its new texture, depth included,
        // since the viewport set by the fixture covers 16 by 16.
        target->resizeTarget(device().createTexture2D(16, 16, PixelFormat::RGBA, kNearest));
        EXPECT_EQ(target->getWidth(), 16);

        context().bindRenderTarget(*target);
        context().clearBuffers(ClearMaskType::All);
        context().setDepthTest(CompareMode::Less);
        draw(kLeftQuad, kRed);
        // Covers everything but lies behind the red quad at depth 0, so a working depth test keeps
        // the left half red though green is drawn last.
        draw({.z = 0.5F}, kGreen);

        context().bindRenderTarget(*device().getDefaultRenderTarget());
        context().clearBuffers(ClearMaskType::All);
        // The result is judged by drawing the target's texture to the surface, so the default
        // target has to be bound again first.
        draw(*target->getColorTexture(0));
        EXPECT_TRUE(areaIs(picture(), kLeft, kRed));
        EXPECT_TRUE(areaIs(picture(), kRight, kGreen));
    }
}

TEST_F(RenderTarget, FreesItsObjectsWhenReleasedOrIncomplete) {
    const auto texture = device().createTexture2D(4, 4, PixelFormat::RGBA, {});
    const int before = surface().countObjects();

    const auto target = device().createRenderTarget2D(texture, kColorDepthStencilTarget);
    // The colour texture was counted already. What is new is the framebuffer and a single buffer
    // that serves depth and stencil.
    EXPECT_EQ(surface().countObjects(), before + 2);
    target->release();
    // A second release must do nothing, in particular not delete a handle twice.
    target->release();
    EXPECT_EQ(surface().countObjects(), before);

    RenderTargetDescriptor colorAsDepth = kColorDepthStencilTarget;
    // A colour format cannot serve as depth, so the framebuffer is incomplete. Creation then
    // throws, and what it had made up to that point must be gone.
    colorAsDepth.depthFormat = DevicePixelFormat::RGB565;
    colorAsDepth.stencilFormat = DevicePixelFormat::Stencil8;
    EXPECT_THROW((void)device().createRenderTarget2D(texture, colorAsDepth), std::logic_error);
    EXPECT_EQ(surface().countObjects(), before);
}

TEST_F(RenderTarget, DrawsIntoAFramebufferOfRenderBuffersAndFreesItOnRelease) {
    draw(kLeftQuad, kRed);  // which caches its program
    const int before = surface().countObjects();
    const auto context = device().getRenderingContext();
    // The context makes the OpenGL buffer and the RenderBuffer around it takes over the handle, so
    // no glDelete call is needed here.
    const auto adopt = [&](DevicePixelFormat format) {
        return std::make_shared<buffer::RenderBuffer>(
            context, context->makeRenderBuffer(8, 4, format), 8, 4);
    };
    auto color = adopt(DevicePixelFormat::RGBA4);
    auto depthStencil = adopt(DevicePixelFormat::Depth24Stencil8);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              color->getHandle());
    // OpenGL ES 2.0 has no single attachment point for depth and stencil, so the combined buffer
    // is attached twice.
    for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT}) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER,
                                  depthStencil->getHandle());
    }
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE);

    // No size is passed in, so the target has to take its 8 by 4 from the render buffers.
    RenderTarget2D target(context, frameBuffer, color, depthStencil);
    EXPECT_EQ(target.getWidth(), 8);
    EXPECT_EQ(target.getHeight(), 4);
    EXPECT_EQ(target.getColorRenderBuffer(), color);
    EXPECT_EQ(target.getDepthRenderBuffer(), depthStencil);
    EXPECT_EQ(target.getStencilRenderBuffer(), depthStencil);
    EXPECT_EQ(target.getColorTexture(0), nullptr);

    context->bindRenderTarget(target);
    // The fixture's viewport is 16 by 16 and would stretch the quads past this smaller target.
    context->setViewport({8, 4}, {0, 0, 8, 4});
    context->clearBuffers(ClearMaskType::All);
    context->setDepthTest(CompareMode::Less);
    // Drawn back to front this time: the red quad at depth 0 is nearer than 0.5 and must replace
    // the green on the left.
    draw({.z = 0.5F}, kGreen);
    draw(kLeftQuad, kRed);
    std::vector<std::uint8_t> rgba(std::size_t{4} * 8 * 4);
    // Reads from the framebuffer that is bound, so it has to happen before the target is released.
    glReadPixels(0, 0, 8, 4, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const Picture drawn(8, 4, rgba);
    EXPECT_TRUE(areaIs(drawn, {0, 0, 4, 4}, kRed));
    EXPECT_TRUE(areaIs(drawn, {4, 0, 4, 4}, kGreen));

    // Drops the test's own references first, so that only the target keeps the render buffers and
    // its release can free them.
    color.reset();
    depthStencil.reset();
    target.release();
    target.release();
    EXPECT_EQ(surface().countObjects(), before) << "the framebuffer and both render buffers";
    // The framebuffer is gone, so whatever draws next needs the default target bound.
    context->bindDefaultRenderTarget();
}

TEST_F(Shader, ProgramsAreCachedByThePairOfNames) {
    // "a_b" with "c" and "a" with "b_c" both become "a_b_c" when joined by an underscore, so a
    // cache key made that way would confuse the two programs.
    for (const char* name : {"a", "a_b"}) {
        device().addVertexShader(name, "void main() { gl_Position = vec4(0.0); }");
    }
    for (const char* name : {"c", "b_c"}) {
        device().addFragmentShader(name, "void main() { gl_FragColor = vec4(0.0); }");
    }
    const auto program = device().getShaderProgram("a_b", "c");
    EXPECT_EQ(device().getShaderProgram("a_b", "c"), program);
    EXPECT_NE(device().getShaderProgram("a", "b_c"), program);
}

TEST_F(Shader, AParameterHoldsTheValueLastSentThroughRepeatsAndRelinking) {
    draw(Quad{}, kRed);
    draw(kLeftQuad, kGreen);
    // Red, green, red: if the program compared the new colour with an older one than the last
    // sent, it would skip this upload and leave the left half green.
    draw(kLeftQuad, kRed);
    EXPECT_TRUE(areaIs(picture(), kLeft, kRed));
    EXPECT_TRUE(areaIs(picture(), kRight, kRed));

    // Linking again sets the colour back to zero, so the same red must be sent once more.
    auto& gl = context();
    effect::ShaderProgram program(device().getRenderingContext());
    const auto vertexShader = gl.compileVertexShader(R"(
        attribute vec3 a_position;
        void main() { gl_Position = vec4(a_position, 1.0); })");
    // This source goes straight to the context and has to name its float precision, for which
    // fragment shaders have no default. The sources given to addFragmentShader() in these tests do
    // without that line.
    const auto fragmentShader = gl.compileFragmentShader(R"(
        precision mediump float;
        uniform vec4 u_diffuse_color;
        void main() { gl_FragColor = u_diffuse_color; })");
    const auto mesh = makeQuad(device(), kLeftQuad);
    // The second red equals the value sent just before, but the program was linked anew in
    // between. A remembered value that outlived release() would skip the upload and draw black. In
    // the first round release() meets a program that holds nothing yet.
    for (const Color color : {kBlue, kRed, kRed}) {
        program.release();
        program.upload(vertexShader, fragmentShader);
        gl.bindProgram(program.getHandle());
        program.uploadVectorParameter(*program.getParameter(EffectParameterType::DiffuseColor),
                                      color.getNRGBAColor());
        submit(program, *mesh);
        EXPECT_TRUE(areaIs(picture(), kLeft, color));
    }
    // Program and shaders were made past the device, so the test has to free them itself.
    program.release();
    gl.deleteShader(vertexShader);
    gl.deleteShader(fragmentShader);
}

TEST_F(Shader, CompilesAndLinksAgainOnceDrawingHasLetTheCompilerGo) {
    draw(Quad{}, kRed);
    ASSERT_TRUE(areaIs(picture(), kAll, kRed));

    // Compiled before that draw and linked only now, through a built-in function.
    draw(*device().getCachedTexture(filledImage(1, 1, kBlue), kNearest));
    EXPECT_TRUE(areaIs(picture(), kAll, kBlue));

    // Compiled after drawing, and with calls to built-in functions. clamp(2.0, 0.0, 1.0) is 1, so
    // mix() returns its second argument and the colour comes out unchanged.
    device().addFragmentShader("built-ins", R"(
        uniform vec4 u_diffuse_color;
        void main() { gl_FragColor = mix(vec4(0.0), u_diffuse_color, clamp(2.0, 0.0, 1.0)); })");
    const auto program = device().getShaderProgram("plain", "built-ins");
    context().bindProgram(program->getHandle());
    program->uploadVectorParameter(*program->getParameter(EffectParameterType::DiffuseColor),
                                   kGreen.getNRGBAColor());
    submit(*program, *makeQuad(device(), kLeftQuad));
    EXPECT_TRUE(areaIs(picture(), kLeft, kGreen));
    EXPECT_TRUE(areaIs(picture(), kRight, kBlue));
    EXPECT_FALSE(log().contains("shader compile error"));
}

TEST_F(Shader, FirstSourceOfANameHolds) {
    // The name is taken, so this source is dropped; were it used, the draw below could not be red.
    device().addFragmentShader("color", "not even a shader");
    draw(Quad{}, kRed);
    EXPECT_TRUE(areaIs(picture(), kAll, kRed));
}

TEST_F(Shader, OneThatIsBrokenOrUnknownFallsBackToTheDefault) {
    device().addFragmentShader("broken", "void main() { gl_FragColor = nothing; }");
    EXPECT_TRUE(log().contains("shader compile error"));
    const auto white = device().getShaderProgram("plain", "broken");
    context().bindProgram(white->getHandle());
    // Only the broken fragment shader is replaced: the quad still lies where "plain" puts it, now
    // in the white of the default.
    submit(*white, *makeQuad(device(), kLeftQuad));
    EXPECT_TRUE(onlyAreaIs(picture(), kLeft, kWhite));

    const auto fallback = device().getShaderProgram("plain", "unknown");
    EXPECT_TRUE(log().contains("attrib parameter: position"));
    // For an unknown name nothing of "plain" is left: the program has no vertex attributes to
    // connect, and asking for a parameter throws.
    EXPECT_TRUE(fallback->getVertexAttributes().empty());
    EXPECT_THROW((void)fallback->getParameter(EffectParameterType::Model), std::logic_error);
    EXPECT_TRUE(log().contains("INVALID SHADER PARAM u_m"));
    log().clear();
}

TEST_F(Shader, AProgramThatCannotBeUsedThrowsAndLeavesNothing) {
    device().addFragmentShader("unfed", "varying vec4 v; void main() { gl_FragColor = v; }");
    device().addFragmentShader("cube", R"(
        uniform samplerCube u_decal_texture;
        void main() { gl_FragColor = textureCube(u_decal_texture, vec3(1.0)); })");
    // Counted after both shaders were added, so only what the two failed programs leave behind
    // could change the number.
    const int before = surface().countObjects();

    // "plain" does not write the varying v, so linking fails. The cube shader does link, but its
    // sampler is of a type the program does not take, which is another exception.
    EXPECT_THROW((void)device().getShaderProgram("plain", "unfed"), std::runtime_error);
    EXPECT_TRUE(log().contains("program link error"));
    EXPECT_THROW((void)device().getShaderProgram("plain", "cube"), std::logic_error);
    EXPECT_EQ(surface().countObjects(), before);
    log().clear();
}

TEST_F(Shader, TakesFloatsVectorsAndMatricesOnly) {
    device().addFragmentShader("mixed", R"(
        uniform float u_distance_max;
        uniform mat4 u_r_matrix;
        uniform vec2 u_pixel_anchor;
        uniform float unknown;
        void main() {
            gl_FragColor = vec4(u_distance_max, u_r_matrix[3].x, u_pixel_anchor.x + unknown, 1.0);
        })");
    const auto program = device().getShaderProgram("plain", "mixed");
    // The shader uses four uniforms, but the one called "unknown" matches no parameter and is left
    // out without an exception.
    EXPECT_EQ(program->getActiveParameters().size(), 3U);
    context().bindProgram(program->getHandle());

    effect::ParameterValue one;
    one.setFloat(1);
    Matrix4f moved = Matrix4f::Identity();
    // Element 12 is the first of the fourth column, as the matrix is stored by columns, which the
    // shader reads as u_r_matrix[3].x.
    moved[12] = 1;
    using enum EffectParameterType;
    program->uploadParameter(*program->getParameter(DistanceMax), one);
    program->uploadMatrixParameter(*program->getParameter(RotationMatrix), moved);
    EXPECT_THROW(program->uploadParameter(*program->getParameter(PixelAnchor), one),
                 std::runtime_error);

    submit(*program, *makeQuad(device()));
    // Red comes from the float and green from the matrix. Blue adds two uniforms that were not
    // set, which are 0 after linking, so the sum is yellow.
    EXPECT_TRUE(areaIs(picture(), kAll, kYellow));
}

}  // namespace
}  // namespace zarvo::graphics::device
