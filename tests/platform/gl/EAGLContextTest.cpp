/*
 * Renders into a render buffer whose storage comes from a layer, presents it, and looks at what
 * the layer's handler receives. The order matters: a context is made current, buffers are bound,
 * renderbufferStorage sizes the bound render buffer from the layer, and only then is there
 * something to draw into and present. Other tests cover refused sizes, a layer that has gone away,
 * and sharing of GL objects between contexts.
 */
#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "platform/gl/EAGLContext.h"
#include "tests/support/PictureAssertions.h"

namespace zarvo::platform {
namespace {

using test::Picture;

// The size is in points; the pixel size that the tests expect is points times scale.
std::shared_ptr<CAEAGLLayer> makeLayer(CGSize points, double scale) {
    auto layer = std::make_shared<CAEAGLLayer>();
    layer->setBounds({.size = points});
    layer->setContentsScale(scale);
    return layer;
}

/// Binds a new render buffer, attached to a new framebuffer, and returns the framebuffer.
GLuint bindNewBuffers() {
    GLuint frameBuffer = 0;
    GLuint renderBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glGenRenderbuffers(1, &renderBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderBuffer);
    // The render buffer has no storage yet. Both objects stay bound on return, because
    // renderbufferStorage and the clears act on whatever is bound.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderBuffer);
    return frameBuffer;
}

TEST(EAGLContext, PresentsTheFrameOpaqueWithItsTopRowFirst) {
    const auto context = EAGLContext::create();
    ASSERT_TRUE(context && context->makeCurrent());
    // 2 by 2.5 points at scale 2 give 4 by 5 pixels. The unequal sides would reveal swapped
    // dimensions.
    const auto layer = makeLayer({2, 2.5}, 2);
    const GLuint frameBuffer = bindNewBuffers();
    ASSERT_TRUE(context->renderbufferStorage(layer));

    // Neither clear uses full alpha, yet opaque colours are expected below, so presenting has to
    // drop the alpha.
    glClearColor(1, 0, 0, 0.5F);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so blue fills the two lowest of five rows. Shown top row
    // first, these are rows 3 and 4. The scissor test stays on during the present, which must
    // still deliver the whole frame.
    glScissor(0, 0, 4, 2);
    glClearColor(0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    Picture shown;
    layer->setPresentHandler([&](const PresentedFrame& frame) {
        shown = Picture(frame.width, frame.height, frame.pixels);
    });
    ASSERT_TRUE(context->presentRenderbuffer());

    ASSERT_EQ(shown.bounds(), Picture::Rect(0, 0, 4, 5));
    EXPECT_TRUE(areaIs(shown, {0, 0, 4, 3}, test::kRed));
    EXPECT_TRUE(areaIs(shown, {0, 3, 4, 2}, test::kBlue));

    // Presenting may bind other framebuffers on its way, but has to put the caller's back.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), frameBuffer);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST(EAGLContext, PresentsOnlyTheSizeToAHandlerThatAsksForNoPixels) {
    const auto context = EAGLContext::create();
    ASSERT_TRUE(context && context->makeCurrent());
    const auto layer = makeLayer({3, 2}, 1);
    bindNewBuffers();
    ASSERT_TRUE(context->renderbufferStorage(layer));
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    struct Shown {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    } shown;
    const auto keep = [&](const PresentedFrame& frame) {
        // Takes its own copy of the pixels, so they can be examined after the handler has
        // returned.
        shown = {frame.width, frame.height, {frame.pixels.begin(), frame.pixels.end()}};
    };
    layer->setPresentHandler(keep, PresentedContent::size);
    ASSERT_TRUE(context->presentRenderbuffer());
    EXPECT_EQ(shown.width, 3);
    EXPECT_EQ(shown.height, 2);
    EXPECT_TRUE(shown.pixels.empty());

    // The default is to deliver pixels. Nothing is drawn again, so this also shows that the first
    // present left the picture in place.
    layer->setPresentHandler(keep);
    ASSERT_TRUE(context->presentRenderbuffer());
    EXPECT_TRUE(
        areaIs(Picture(shown.width, shown.height, shown.pixels), {0, 0, 3, 2}, test::kGreen));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST(EAGLContext, PresentsNothingWithoutStorageOrLayer) {
    const auto context = EAGLContext::create();
    ASSERT_TRUE(context && context->makeCurrent());
    bindNewBuffers();

    // At scale 2 these become a width of 0, a height of half a pixel, and a width of two thousand
    // million pixels, far beyond what a render buffer can have.
    for (const CGSize size : {CGSize{0, 10}, CGSize{10, 0.25}, CGSize{1e9, 10}}) {
        const auto layer = makeLayer(size, 2);
        EXPECT_FALSE(context->renderbufferStorage(layer));
        // After a refusal there is nothing to present, and the call must say so without raising a
        // GL error.
        EXPECT_FALSE(context->presentRenderbuffer());
    }

    auto layer = makeLayer({4, 4}, 1);
    ASSERT_TRUE(context->renderbufferStorage(layer));
    EXPECT_TRUE(context->presentRenderbuffer());
    // This was the only owner the test held. The context must not keep the layer alive, and has to
    // notice that it is gone.
    layer.reset();
    EXPECT_FALSE(context->presentRenderbuffer());
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST(EAGLContext, SharesObjectsOnlyWhenAskedTo) {
    const auto first = EAGLContext::create();
    const auto sharing = EAGLContext::create(first.get());
    const auto separate = EAGLContext::create();

    ASSERT_TRUE(first->makeCurrent());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // A name from glGenTextures counts as a texture only once it has been bound. Without this,
    // glIsTexture would answer false in the sharing context too.
    glBindTexture(GL_TEXTURE_2D, texture);

    ASSERT_TRUE(sharing->makeCurrent());
    EXPECT_FALSE(first->isCurrent());
    EXPECT_TRUE(glIsTexture(texture));

    ASSERT_TRUE(separate->makeCurrent());
    // The name is just a number, so it means nothing in a context that has its own set of objects.
    EXPECT_FALSE(glIsTexture(texture));

    EAGLContext::clearCurrent();
    EXPECT_FALSE(separate->isCurrent());
}

}  // namespace
}  // namespace zarvo::platform
