/*
 * Checks a rendering context by its results: the tests set states through context(), draw quads
 * with the DrawingTest fixture and compare areas of the picture. Some also call OpenGL ES
 * directly, to read a state or to change it without telling the context, which shows whether the
 * context skips calls that would change nothing. States last from one step to the next within a
 * test, so the order of the calls matters and the loops that draw clear the colours before each
 * case. The last test draws nothing and feeds a GraphicsErrorDetector by hand.
 */
#include <functional>

#include <GLES2/gl2.h>

#include "tests/graphics/device/DrawingTest.h"
#include "zarvo/graphics/device/GraphicsErrorDetector.h"
#include "zarvo/graphics/device/RenderingContextGLES2.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::graphics::device {
namespace {

using namespace test;
using image::Color;
using RenderingContext = DrawingTest;

// Adds source to destination in all four channels. Setting it switches GL_BLEND on, which the
// tests of remembered states rely on.
constexpr BlendState kAdditive{BlendFactor::One, BlendFactor::One, BlendFactor::One,
                               BlendFactor::One};

TEST_F(RenderingContext, BlendsColorAndAlphaByTheirOwnFactorsAndModes) {
    using enum BlendFactor;
    using enum BlendMode;
    const Color beneath(200, 100, 0, 200);
    const Color above(100, 200, 250, 51);
    // The factors are source colour, destination colour, source alpha, destination alpha. In the
    // first case 51 / 255 = 0.2, so red is 100 * 0.2 + 200 * 0.8 = 180, while alpha keeps the 200
    // beneath. In the fourth, red is 100 - 200, clamped to 0, and alpha is reversed to 200 - 51 =
    // 149. The last leaves the factors at their defaults, under which the source must come through
    // unchanged.
    const std::pair<BlendState, Color> cases[]{
        {{SourceAlpha, OneMinusSourceAlpha, Zero, One}, {180, 120, 50, 200}},
        {{DestinationColor, Zero, One, One}, {78, 78, 0, 251}},
        {{ConstantColor, Zero, ConstantAlpha, Zero}, {50, 0, 250, 0}},
        {{One, One, One, One, Subtract, ReverseSubtract}, {0, 100, 250, 149}},
        {{One, One, One, One, Min, Max}, {100, 100, 0, 200}},
        {{.colorMode = Subtract, .alphaMode = Subtract}, above},
    };
    // Used by the case with constant factors: it halves red, drops green, keeps blue and, through
    // its alpha of 0, clears alpha.
    context().setBlendColor({0.5F, 0, 1, 0});
    context().setColorBuffer(beneath.getNRGBAColor());
    for (const auto& [state, result] : cases) {
        // Puts `beneath` back; otherwise a case would blend with the result of the one before.
        context().clearBuffers(ClearMaskType::Color);
        context().setBlendFactors(state);
        draw(Quad{}, above);
        EXPECT_TRUE(areaIs(picture(), kAll, result));
    }
}

TEST_F(RenderingContext, ComparesDepthByEachMode) {
    using enum CompareMode;
    struct Case {
        CompareMode mode;
        // Whether a quad passes when it is nearer than, level with or farther than the stored
        // depth.
        std::array<bool, 3> nearerEqualFarther;
    };
    const Case cases[]{
        {Always, {true, true, true}},    {Equal, {false, true, false}},
        {Greater, {false, false, true}}, {GreaterEqual, {false, true, true}},
        {Less, {true, false, false}},    {LessEqual, {true, true, false}},
        {Never, {false, false, false}},  {NotEqual, {true, false, true}},
    };
    // Fills the depth buffer at the default z of a quad, then closes the depth mask. Every case
    // thus compares with the same depth, as a quad that passes cannot replace it.
    context().setDepthTest(Less);
    draw(Quad{}, kBlack);
    context().setDepthMask(false);

    for (const auto& [mode, passes] : cases) {
        context().setDepthTest(mode);
        for (std::size_t i = 0; i < passes.size(); ++i) {
            context().clearBuffers(ClearMaskType::Color);
            // i = 0, 1, 2 gives z = -0.5, 0, 0.5, the order of nearerEqualFarther.
            draw({.z = 0.5F * static_cast<float>(i) - 0.5F}, kRed);
            EXPECT_TRUE(areaIs(picture(), kAll, passes[i] ? kRed : kBlack))
                << "mode " << static_cast<int>(mode) << ", depth " << i;
        }
    }
}

TEST_F(RenderingContext, DrawsOnlyWhereTheStencilAllows) {
    // Writes 5 into the stencil wherever a quad is drawn.
    const StencilState mark{.enabled = true, .reference = 5, .pass = StencilOperation::Replace};
    context().setStencilTest(mark);
    // Setting the same test again must bring its write mask back.
    context().setStencilMask(0);
    context().setStencilTest(mark);
    draw(kLeftQuad, kRed);

    // The left half holds 5 and is refused, so green reaches the right half and red survives on
    // the left.
    context().setStencilTest({.enabled = true, .compare = CompareMode::NotEqual, .reference = 5});
    draw(Quad{}, kGreen);
    EXPECT_TRUE(areaIs(picture(), kLeft, kRed));
    EXPECT_TRUE(areaIs(picture(), kRight, kGreen));

    // A default state must switch the test off; were NotEqual still active, the left half would
    // stay red.
    context().setStencilTest({});
    draw(Quad{}, kBlue);
    EXPECT_TRUE(areaIs(picture(), kAll, kBlue));
}

TEST_F(RenderingContext, CullsTheFacesItIsTold) {
    // Swapping left and right reverses the winding, so this quad covers the right half with its
    // back to the viewer.
    const Quad backFacingRight{.left = 1, .right = 0};
    // The colours are those expected on the left, where the front face is drawn, and on the right,
    // where the back face is.
    const std::tuple<CullFaceType, Color, Color> cases[]{
        {CullFaceType::Back, kRed, kBlack},
        {CullFaceType::Front, kBlack, kRed},
        {CullFaceType::FrontAndBack, kBlack, kBlack},
        {CullFaceType::None, kRed, kRed},
    };
    for (const auto& [faces, front, back] : cases) {
        context().clearBuffers(ClearMaskType::Color);
        context().setCulling(faces);
        draw(kLeftQuad, kRed);
        draw(backFacingRight, kRed);
        EXPECT_TRUE(areaIs(picture(), kLeft, front));
        EXPECT_TRUE(areaIs(picture(), kRight, back));
    }
}

TEST_F(RenderingContext, PolygonOffsetLiftsACoplanarFace) {
    context().setDepthTest(CompareMode::Less);
    draw(Quad{}, kRed);
    // The quad faces the viewer squarely, so it has no depth slope and the offset comes from the
    // constant part alone. Being negative, it pulls the quad nearer; without it, a coplanar quad
    // would fail Less.
    context().setPolygonOffset(0, -16);
    draw(kLeftQuad, kGreen);
    // With the offset gone, blue is level with red and behind green, so Less must reject it
    // everywhere. An offset still in force would let blue show on the right.
    context().setPolygonOffset(0, 0);
    draw(Quad{}, kBlue);
    EXPECT_TRUE(areaIs(picture(), kLeft, kGreen));
    EXPECT_TRUE(areaIs(picture(), kRight, kRed));
}

TEST_F(RenderingContext, ClearsThroughClosedMasksAndClosesThemAgain) {
    // glClear obeys the write masks, so the context has to open them for the clear and then
    // restore them. Only green stays writable for draws.
    context().setColorMasks(false, true, false, false);
    context().setDepthMask(false);
    context().setStencilMask(0);
    context().setColorBuffer(kRed.getNRGBAColor());
    context().setDepthBuffer(0.5F);
    context().setStencilBuffer(3);
    context().clearBuffers(ClearMaskType::All);

    GLint stencilMask = -1;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    EXPECT_EQ(stencilMask, 0);

    // Passes only if depth and stencil were cleared, and twice only if it writes no depth.
    context().setDepthTest(CompareMode::Greater);
    context().setStencilTest({.enabled = true, .compare = CompareMode::Equal, .reference = 3});
    // Both quads lie beyond the cleared depth. If the first wrote its own depth, the second, being
    // nearer, would fail Greater. Red stays from the clear because its mask is closed again, and
    // the last quad adds green, which makes yellow.
    draw({.z = 0.75F}, kBlack);
    draw({.z = 0.5F}, kGreen);
    EXPECT_TRUE(areaIs(picture(), kAll, kYellow));
}

TEST_F(RenderingContext, ViewportIsMeasuredFromTheTopAndBoundsOnlyItsOwnClear) {
    const Picture::Rect area{2, 1, 4, 3};
    context().setViewport(device().getViewSize(), area);
    // An area without width must be ignored, leaving the earlier viewport in place.
    context().setViewport(device().getViewSize(), {5, 5, 0, 5});
    // OpenGL measures from the bottom: in a view 16 pixels high, an area 3 high that starts 1
    // below the top begins at 16 - 1 - 3 = 12.
    EXPECT_EQ(context().getViewport(), Picture::Rect(2, 12, 4, 3));

    draw(Quad{}, kRed);
    EXPECT_TRUE(onlyAreaIs(picture(), area, kRed));

    context().setColorBuffer(kGreen.getNRGBAColor());
    context().clearViewport(ClearMaskType::Color);
    EXPECT_TRUE(onlyAreaIs(picture(), area, kGreen));

    // Unlike clearViewport, this must reach the whole picture although the small viewport is still
    // set.
    context().clearBuffers(ClearMaskType::Color);
    EXPECT_TRUE(areaIs(picture(), kAll, kGreen));
}

TEST_F(RenderingContext, AStencilClearOfTheViewportHoldsWhenTheStencilIsNextTested) {
    const StencilState mark{.enabled = true, .reference = 5, .pass = StencilOperation::Replace};
    const StencilState unmarked{.enabled = true, .compare = CompareMode::Equal, .reference = 0};
    const auto size = device().getViewSize();
    // Steps that run between the clear and the next stencil test. None may undo the clear, change
    // its value or alter the area it covers.
    const std::pair<const char*, std::function<void()>> between[]{
        {"nothing", [] {}},
        {"other clear values and masks",
         [&] {
             context().setStencilBuffer(9);
             context().setStencilMask(0);
         }},
        {"another viewport", [&] { context().setViewport(size, kAll); }},
        {"a clear of the colours", [&] { context().clearBuffers(ClearMaskType::Color); }},
        {"a draw that does not test the stencil", [&] { draw(kLeftQuad, kBlack); }},
    };
    for (const auto& [name, step] : between) {
        // Each case starts with the full viewport and a stencil of 5 everywhere, so nothing is
        // left of the clear made by the case before.
        context().setViewport(size, kAll);
        context().clearBuffers(ClearMaskType::Color);
        context().setStencilTest(mark);
        draw(Quad{}, kBlack);
        // Off from here until `unmarked` is set, so that the draw among the steps does not test
        // the stencil.
        context().setStencilTest({});

        context().setViewport(size, kLeft);
        context().setStencilBuffer(0);
        context().clearViewport(ClearMaskType::Stencil);
        step();
        context().setViewport(size, kAll);
        context().setStencilTest(unmarked);
        // Red passes only where the stencil is 0, which is the left half if the clear covered
        // exactly the viewport it was asked for.
        draw(Quad{}, kRed);
        EXPECT_TRUE(areaIs(picture(), kLeft, kRed)) << name;
        EXPECT_TRUE(areaIs(picture(), kRight, kBlack)) << name;
        context().setStencilTest({});
    }
}

TEST_F(RenderingContext, ReadsAnAreaBackBottomRowFirst) {
    // Covers the lower left quarter. The area read below straddles the centre of the picture, so
    // just one of its four pixels is red, and its place in the image tells the order of the rows.
    draw({.right = 0, .top = 0}, kRed);
    image::ImageData image(2, 2, image::PixelFormat::RGBA);
    context().readPixels(kAll, {7, 7, 2, 2}, image);
    EXPECT_TRUE(onlyAreaIs(Picture(image), {0, 0, 1, 1}, kRed));

    // Three rows do not fit into an image of two.
    EXPECT_THROW(context().readPixels(kAll, {0, 0, 2, 3}, image), std::logic_error);
}

TEST_F(RenderingContext, DoesNotRepeatAStateItHasSet) {
    const auto setStates = [this] {
        context().setBlendFactors(kAdditive);
        context().setDepthTest(CompareMode::Less);
        context().setStencilTest({.enabled = true});
        context().setCulling(CullFaceType::Back);
        context().setPolygonOffset(1, 1);
    };
    const std::array<GLenum, 5> capabilities{GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE,
                                             GL_POLYGON_OFFSET_FILL};
    setStates();
    // Switched off behind its back, they stay off only if it makes no call.
    for (const GLenum capability : capabilities) {
        // Makes sure the first round did switch the capability on; otherwise its staying off later
        // would prove nothing.
        EXPECT_TRUE(glIsEnabled(capability));
        glDisable(capability);
    }
    setStates();
    for (const GLenum capability : capabilities) {
        EXPECT_FALSE(glIsEnabled(capability));
    }
}

TEST_F(RenderingContext, KeepsTheSettingsOfATestWhileItIsSwitchedOff) {
    const StencilState stencil{.enabled = true, .compare = CompareMode::Equal, .reference = 3};
    const auto setStates = [&] {
        context().setDepthTest(CompareMode::Less);
        context().setCulling(CullFaceType::Front);
        context().setBlendFactors(kAdditive);
        context().setStencilTest(stencil);
        context().setPolygonOffset(1, 1);
    };
    setStates();
    // Values that ask nothing of their tests, so the context can switch them off and keep the
    // settings made before.
    context().setDepthTest(CompareMode::Always);
    context().setCulling(CullFaceType::None);
    context().setBlendFactors({});
    context().setStencilTest({});
    context().setPolygonOffset(0, 0);

    // Changed behind its back, the settings stay so only if switching on again sends none.
    glDepthFunc(GL_GREATER);
    glCullFace(GL_BACK);
    glBlendFunc(GL_ZERO, GL_ZERO);
    glStencilFunc(GL_NEVER, 0, 0);
    glPolygonOffset(2, 2);
    setStates();

    // Each value differs from what setStates asks for, such as GL_GREATER against Less or 2 units
    // against 1, so a setting sent again would show.
    const std::pair<GLenum, GLint> kept[] = {{GL_DEPTH_FUNC, GL_GREATER},
                                             {GL_CULL_FACE_MODE, GL_BACK},
                                             {GL_BLEND_SRC_RGB, GL_ZERO},
                                             {GL_STENCIL_FUNC, GL_NEVER},
                                             {GL_POLYGON_OFFSET_UNITS, 2}};
    for (const auto& [name, value] : kept) {
        GLint actual = 0;
        glGetIntegerv(name, &actual);
        EXPECT_EQ(actual, value) << std::hex << name;
    }
    // The second round must still have switched the tests on again, or the kept settings would say
    // nothing.
    for (const GLenum capability :
         {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) {
        EXPECT_TRUE(glIsEnabled(capability)) << std::hex << capability;
    }
}

TEST_F(RenderingContext, ANewDeviceIsFreeOfTheStatesThatTheLastOneLeft) {
    context().setBlendFactors(kAdditive);
    context().setDepthTest(CompareMode::Never);
    context().setStencilTest({.enabled = true, .compare = CompareMode::Never});
    context().setCulling(CullFaceType::FrontAndBack);
    context().setColorMasks(false, false, false, false);
    releaseDevice();

    startDrawing();
    // Two draws are needed: additive blending left on would look right over black, but turns green
    // over red into yellow. A depth test of Never, culling of both faces or closed colour masks
    // would each keep green from appearing.
    draw(Quad{}, kRed);
    draw(Quad{}, kGreen);
    EXPECT_TRUE(areaIs(picture(), kAll, kGreen));
}

TEST_F(RenderingContext, AVertexArrayObjectHasAttributesOfItsOwn) {
    const auto quad = makeQuad(device());
    draw(*quad, kRed);

    // Attribute arrays belong to a vertex array object, so what the first draw set up does not
    // hold for a new one. Drawing the same quad again shows whether its attributes are set anew,
    // and once more after the deletion.
    const Handle vertexArray = context().makeVertexArrayObject();
    ASSERT_NE(vertexArray, 0U);
    draw(*quad, kGreen);
    EXPECT_TRUE(areaIs(picture(), kAll, kGreen));

    context().deleteVertexArrayObject(vertexArray);
    draw(*quad, kBlue);
    EXPECT_TRUE(areaIs(picture(), kAll, kBlue));
}

TEST_F(RenderingContext, RefusesWhatOpenGLESCannotDo) {
    using enum TextureTargetType;
    for (const auto target : {None, Texture1D, Texture3D, CubePositiveX, CubeNegativeZ}) {
        EXPECT_THROW((void)context().makeTexture(target, image::PixelFormat::RGBA, 2, 2),
                     std::logic_error);
    }
    EXPECT_THROW((void)context().makeTexture(Texture2D, image::PixelFormat::Gray16, 2, 2),
                 std::logic_error);
    EXPECT_THROW(context().deleteProgram(0), std::runtime_error);

    // GL_NONE is no capability, so this records an error in OpenGL, which keeps it until
    // checkGLError asks.
    glEnable(GL_NONE);
    EXPECT_THROW(static_cast<RenderingContextGLES2&>(context()).checkGLError(), std::runtime_error);
}

TEST(GraphicsErrorDetector, ReportsOnlyTheBindingOfADeletedObject) {
    const LogCapture log;
    GraphicsErrorDetector detector;
    detector.allocHandle(GL_TEXTURE_2D, 7);
    detector.bindHandle(GL_TEXTURE_2D, 7);
    detector.deallocHandle(GL_TEXTURE_2D, 7);
    // Handles are told apart by type: the deleted texture 7 says nothing about a buffer numbered
    // 7.
    detector.bindHandle(GL_ARRAY_BUFFER, 7);
    EXPECT_TRUE(log.lines().empty());

    detector.bindHandle(GL_TEXTURE_2D, 7);
    // The type is printed in hexadecimal; GL_TEXTURE_2D is 0x0DE1.
    EXPECT_TRUE(log.contains("invalid handle binding[type: de1, handle: 7]"));
}

}  // namespace
}  // namespace zarvo::graphics::device
