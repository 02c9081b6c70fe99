/*
 * Draws two quads through one pass and reads the pixels back, to check which values, textures,
 * shader variants, layers and colour channels the pass uses. The fixture fills the left and the
 * right half of a 32 by 16 view with one quad each, and addPass builds a fragment shader around a
 * colour expression, so a test can turn a uniform straight into a colour. A test adds its pass,
 * changes the renderables, the pass or the view, and draws again; the colour of each half then
 * tells what its quad was drawn with. What happens only once, such as a log line, is counted over
 * several frames.
 */
#include <limits>

#include <gmock/gmock.h>

#include "tests/graphics/UnbindableRenderable.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Quad.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/graphics/effect/PassBase.h"
#include "zarvo/graphics/effect/ScreenPasses.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"

namespace zarvo::graphics::effect {
namespace {

using namespace test;
using image::Color;
using texture::TextureLayer;

// The halves meet at x = 16, which is where clip x = 0 lies in a view 32 pixels wide. The numbers
// have to follow the size that the fixture gives to EngineTest and the edges of its two quads.
const Picture::Rect kLeft{0, 0, 16, 16};
const Picture::Rect kRight{16, 0, 16, 16};

/// One pass draws the layer "quads", which holds the two halves of clip space, over black.
class Pass : public EngineTest {
protected:
    Pass() : EngineTest(32, 16) {
        useEffect(view(), "textured", kBlack);
        addRenderable(view(), "quads", _left);
        addRenderable(view(), "quads", _right);
    }

    device::IGraphicsDevice& gpu() { return *view().getGraphicsDevice(); }

    /// Adds the pass, whose fragment shader gives each pixel the value of `color`.
    PassBase& addPass(const std::string& uniforms, const std::string& color) {
        gpu().addVertexShader("clip", R"(
            attribute vec4 a_position;
            void main() { gl_Position = a_position; })");
        gpu().addFragmentShader("paint", uniforms + "void main() { gl_FragColor = " + color + ";}");

        const auto pass =
            std::make_shared<ScreenPass>("paint", view(), gpu().getShaderProgram("clip", "paint"));
        // Passes of one render pass execute in rising z-order, so 100 puts this one after those
        // with a lower z-order, and what it paints lies on top.
        pass->setZOrder(100);
        pass->addLayerInfo({"quads"});
        view().getEffectTechnique()->addPass(pass, 0);
        // The technique shares ownership of the pass, so the reference stays good after the local
        // pointer is gone, for as long as the technique holds the pass.
        return *pass;
    }

    std::shared_ptr<texture::ITexture> textureOf(Color color) {
        // With a single pixel the texture coordinate does not matter, so the shaders can sample at
        // vec2(0).
        const auto image = std::make_shared<image::ImageData>(1, 1, image::PixelFormat::RGBA);
        image->fillColor(color);
        return gpu().getCachedTexture(image, {});
    }

    // Member initialisers run after the base class constructor and before this class's constructor
    // body. The view's device is therefore ready for makeQuad, and both quads exist when the body
    // adds them to the layer.
    const std::shared_ptr<renderable::IRenderable> _left = makeQuad(gpu(), {.right = 0});
    const std::shared_ptr<renderable::IRenderable> _right = makeQuad(gpu(), {.left = 0});
};

TEST_F(Pass, FeedsEachRenderableItsOwnValuesAndAllOfThemTheViews) {
    addPass(R"(uniform vec4 u_diffuse_color, u_palette_info, u_dimmed_color;
               uniform float u_distance_max;)",
            "vec4(u_diffuse_color.r, u_palette_info.y * u_distance_max, u_dimmed_color.b, 1.0)");
    // The left quad's 0.2 gives red 51, and green 0.2 * (5 * 0.2) = 0.2, again 51. The right
    // quad's 0.4 gives red 102, and green 0.4 * (5 * 0.4) = 0.8, which is 204. A quad drawn with
    // the other's values would show in either channel.
    for (const auto& [quad, value] : {std::pair{_left, 0.2F}, {_right, 0.4F}}) {
        quad->getMaterial()->setParameter(material::MaterialType::DiffuseColor, {value, 0, 0, 0});
        quad->setParameter(EffectParameterType::PaletteInfo, {0, value, 0, 0});
        quad->setParameter(EffectParameterType::DistanceMax, {5 * value, 0, 0, 0});
    }

    // The dimmed colour belongs to the view, so both halves have to follow it, and in the next
    // frame, without a change to either quad.
    for (const int blue : {0, 255}) {
        view().setEffectParameter(ViewEffectParameterType::DimmedColor, {0, 0, blue / 255.0F, 0});
        const Picture picture = draw();
        EXPECT_TRUE(areaIs(picture, kLeft, Color(51, 51, blue, 255)));
        EXPECT_TRUE(areaIs(picture, kRight, Color(102, 204, blue, 255)));
    }
}

TEST_F(Pass, LeavesOutARenderableAtTheViewLevelsWhereItShowsNothing) {
    addPass("", "vec4(1.0, 0.0, 0.0, 1.0)");
    // This view has no tiles to go deeper, so it stays at level 0.
    for (const auto& [levels, drawn] :
         {std::pair{renderable::levelBit(18), false}, std::pair{renderable::levelBit(0), true},
          std::pair{renderable::kEveryLevel, true}}) {
        // Only the right quad's levels change; the left one is drawn in each round. At view level
        // 0 the mask for level 18 alone does not match, and the black background shows in the
        // right half.
        _right->setDrawnLevels(levels);
        const Picture picture = draw();
        EXPECT_EQ(view().getEffectParameter(ViewEffectParameterType::ViewLevel).x, 0);
        EXPECT_TRUE(areaIs(picture, kLeft, kRed)) << levels;
        EXPECT_TRUE(areaIs(picture, kRight, drawn ? kRed : kBlack)) << levels;
    }
}

TEST_F(Pass, LeavesOutARenderableWhoseDrawingThrowsAndDrawsTheRestOnceItIsTold) {
    // Drawn before the quads, over the whole view.
    addPass("", "vec4(1.0, 0.0, 0.0, 1.0)").addLayerInfo({"below", -1});
    addRenderable(view(), "below", std::make_shared<UnbindableRenderable>(makeQuad(gpu())));
    // The layer "below" comes first, at -1, so its exception has to be caught before the quads can
    // be drawn. Thirty frames with a single log line show that the renderable is reported once and
    // not again in each frame.
    for (int frame = 0; frame < 30; ++frame) {
        const Picture picture = draw();
        ASSERT_TRUE(areaIs(picture, kLeft, kRed)) << frame;
        ASSERT_TRUE(areaIs(picture, kRight, kRed)) << frame;
    }
    EXPECT_EQ(log().count("the drawing of layer \"below\" is left out: a vertex buffer that "
                          "cannot be bound"),
              1);
}

TEST(DrawnLevels, ReadALevelAsShadersDoAndAnyLevelAsOneBit) {
    using renderable::isDrawnAt;
    using renderable::levelBit;
    struct Case {
        float viewLevel;
        int bit;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A fraction is cut off, so 17.5 reads as 17. Values below the range and NaN read as level 0,
    // and values above it as 63, the highest level that has a bit.
    for (const auto& [viewLevel, bit] :
         {Case{17, 17}, Case{-1, 0}, Case{nan, 0}, Case{17.5F, 17}, Case{63, 63}, Case{200, 63}}) {
        // Going through all the bits shows that a view level matches exactly one of them, and not
        // merely that it matches the right one.
        for (int other = 0; other < renderable::kDrawnLevelBits; ++other) {
            ASSERT_EQ(isDrawnAt(levelBit(other), viewLevel), other == bit) << viewLevel;
        }
    }
    // A level past 63 gives the empty mask, which matches no view level. It must not be shifted by
    // its number, since a shift by the full width of the type is undefined in C++.
    EXPECT_EQ(levelBit(64), 0u);
}

TEST_F(Pass, TellsShadersOfTheLensAndTheViewport) {
    addPass("uniform vec4 u_camera_lense, u_viewport, u_texel_increment;",
            "vec4(u_camera_lense.xy, u_viewport.z / 160.0, u_texel_increment.y * 16.0)");
    // In a view of 32 by 16 the larger side has the whole 0.8 and the other half of it: x = 0.8 is
    // 204 and y = 0.4 is 102. The width gives 32 / 160 = 0.2, or 51, and the texel increment 1 /
    // 16 times 16 gives full alpha.
    view().getSceneManager()->getCamera()->getLense()->setFov(0.8);
    EXPECT_TRUE(areaIs(draw(), kLeft, Color(204, 102, 51, 255)));

    // In a view of 8 by 16 the height is the larger side, so the lens values change places to 0.4
    // and 0.8. The width gives 8 / 160 = 0.05, which is 12.75 and rounds to 13.
    view().setViewport({0, 0, 8, 16});
    EXPECT_TRUE(areaIs(draw(), {0, 0, 8, 16}, Color(102, 204, 13, 255)));
}

TEST_F(Pass, LogsAMissingValueOnceAndDrawsWithTheLastOne) {
    addPass("uniform vec4 u_pixel_anchor, u_extrude_weight;", "u_pixel_anchor + u_extrude_weight");
    // Only the left quad has an anchor. A uniform keeps its value in the program from one draw to
    // the next, so the right quad comes out green too. Nothing sets u_extrude_weight here; a
    // uniform is 0 after linking, so it adds nothing.
    _left->setParameter(EffectParameterType::PixelAnchor, {0, 1, 0, 1});

    EXPECT_TRUE(areaIs(draw(), kLeft, kGreen));
    EXPECT_TRUE(areaIs(draw(), kRight, kGreen));
    EXPECT_EQ(log().count("reserved param value is empty"), 1);
    EXPECT_EQ(log().count("map view, invalid renderable param: u_pixel_anchor    pass: paint"), 1);
}

TEST_F(Pass, ASlotShowsTheMaterialsTextureUntilThePassHasATextureOrATargetForIt) {
    auto& pass =
        addPass("uniform sampler2D u_diffuse_texture, u_decal_texture;",
                "texture2D(u_diffuse_texture, vec2(0)) + texture2D(u_decal_texture, vec2(0))");
    // The shader adds both textures, and black adds nothing to a colour channel, so the halves
    // show the diffuse slot alone.
    pass.setTexture(TextureLayer::Decal, textureOf(kBlack));
    _left->getMaterial()->addTexture(TextureLayer::Diffuse, textureOf(kRed));
    _right->getMaterial()->addTexture(TextureLayer::Diffuse, textureOf(kGreen));
    EXPECT_TRUE(areaIs(draw(), kLeft, kRed));
    EXPECT_TRUE(areaIs(draw(), kRight, kGreen));

    const auto target =
        gpu().createRenderTarget2D(textureOf(kBlue), device::kColorDepthStencilTarget);
    // The pass gets both a texture and a target for the slot. The target's blue shows, not the
    // pass's red or the material's green.
    pass.setTexture(TextureLayer::Diffuse, textureOf(kRed));
    pass.setReadRenderTarget(TextureLayer::Diffuse, target);
    EXPECT_TRUE(areaIs(draw(), kRight, kBlue));

    // The pass reads the target's colour texture when it draws, so a texture that the target gets
    // later shows without setting the target on the pass again.
    target->resizeTarget(textureOf(kYellow));
    EXPECT_TRUE(areaIs(draw(), kRight, kYellow));

    // Setting a texture also drops the read target of that slot; otherwise the target would go on
    // hiding the texture.
    pass.setTexture(TextureLayer::Diffuse, textureOf(kRed));
    EXPECT_EQ(pass.getReadRenderTarget(TextureLayer::Diffuse), nullptr);
    EXPECT_TRUE(areaIs(draw(), kRight, kRed));
}

TEST_F(Pass, DrawsEachRenderableWithTheFirstVariantThatLeavesOutNothingItNeeds) {
    // Has to be another bit than kDashes, so that a quad can need one feature without the other.
    constexpr renderable::ShaderFeatures kOther = 1U << 1;
    const std::string uniforms = "uniform vec4 u_diffuse_color, u_dimmed_color;";
    auto& pass = addPass(uniforms, "vec4(1.0, u_diffuse_color.g, u_dimmed_color.b, 1.0)");
    gpu().addFragmentShader("dashless",
                            uniforms + "void main() { gl_FragColor = vec4(0.0, u_diffuse_color.g, "
                                       "u_dimmed_color.b, 1.0); }");
    gpu().addFragmentShader("plain", "void main() { gl_FragColor = vec4(1.0, 1.0, 0.0, 1.0); }");
    // The mask names the features that the program leaves out. Variants are tried in the order
    // they are added, so the one that leaves out more goes first; after "dashless" it would not be
    // reached by a quad that needs nothing.
    pass.addVariant(renderable::kDashes | kOther, gpu().getShaderProgram("clip", "plain"));
    pass.addVariant(renderable::kDashes, gpu().getShaderProgram("clip", "dashless"));
    view().setEffectParameter(ViewEffectParameterType::DimmedColor, {0, 0, 1, 0});
    _left->getMaterial()->setParameter(material::MaterialType::DiffuseColor, {0, 0.2F, 0, 0});
    _right->getMaterial()->setParameter(material::MaterialType::DiffuseColor, {0, 0.4F, 0, 0});

    // Either order of the programs in one pass, and each with the values of the view and its own.
    struct Case {
        renderable::ShaderFeatures left, right;
        Color leftColor, rightColor;
    };
    // A quad that needs nothing takes "plain". One that needs kOther fails the first variant but
    // passes the second, "dashless", whose red is 0. One that needs dashes fails both and is drawn
    // with the pass's own program, whose red is 255. Green is the quad's own 0.2 or 0.4, that is
    // 51 or 102.
    for (const auto& [left, right, leftColor, rightColor] :
         {Case{0, renderable::kAllShaderFeatures, kYellow, Color(255, 102, 255, 255)},
          Case{kOther, renderable::kDashes, Color(0, 51, 255, 255), Color(255, 102, 255, 255)},
          Case{renderable::kAllShaderFeatures, kOther, Color(255, 51, 255, 255),
               Color(0, 102, 255, 255)}}) {
        _left->setShaderFeatures(left);
        _right->setShaderFeatures(right);
        const Picture picture = draw();
        EXPECT_TRUE(areaIs(picture, kLeft, leftColor)) << left;
        EXPECT_TRUE(areaIs(picture, kRight, rightColor)) << right;
    }

    // A clone draws with the same variants, here alone.
    const auto clone = std::dynamic_pointer_cast<PassBase>(pass.memberwiseClone());
    // The clone was made before this and keeps its own layer list, so it still draws the quads
    // once the first pass has let go of them. The right quad still needs kOther from the last case
    // and so takes "dashless".
    pass.removeLayerInfo("quads");
    clone->setZOrder(101);
    view().getEffectTechnique()->addPass(clone, 0);
    _left->setShaderFeatures(0);
    EXPECT_TRUE(areaIs(draw(), kLeft, kYellow));
    EXPECT_TRUE(areaIs(draw(), kRight, Color(0, 102, 255, 255)));
}

TEST_F(Pass, WritesOnlyTheChannelsOfItsMask) {
    // The shader writes white over a black background. Without the blue channel, red and green
    // remain, which is yellow.
    addPass("", "vec4(1.0)").setColorMasks({.blue = false});
    EXPECT_TRUE(areaIs(draw(), kLeft, kYellow));
}

TEST_F(Pass, DrawsALayoutThatLacksAnAttributeOfItsShader) {
    // The quad's layout has no a_normal. In OpenGL an attribute without an array takes its current
    // value, by default 0 in x, y and z, so the sum leaves the position where it was and the quad
    // still fills its half.
    gpu().addVertexShader("clip", R"(
        attribute vec4 a_position;
        attribute vec3 a_normal;
        void main() { gl_Position = a_position + vec4(a_normal, 0.0); })");
    addPass("", "vec4(1.0)");
    EXPECT_TRUE(areaIs(draw(), kLeft, kWhite));
}

TEST_F(Pass, KeepsOneEntryPerLayerInDrawingOrder) {
    auto& pass = addPass("", "vec4(1.0)");
    pass.addLayerInfo({"top", 3});
    pass.addLayerInfo({"bottom", -1});
    pass.addLayerInfo({"above quads", 0});
    pass.addLayerInfo({"gone", 2});
    // A layer that is already there is refused, not moved: "top" stays last with its 3 and does
    // not go to the front with -5. Layers of equal order keep the order in which they came, so
    // "above quads" follows "quads".
    pass.addLayerInfo({"top", -5});
    pass.removeLayerInfo("gone");
    pass.removeLayerInfo("never added");

    using testing::Eq;
    using namespace std::string_literals;
    EXPECT_THAT(pass.getLayerInfos(),
                testing::ElementsAre(Eq("bottom"s), Eq("quads"s), Eq("above quads"s), Eq("top"s)));
    EXPECT_EQ(log().count("cannot insert duplicated layer to pass: top"), 1);
}

}  // namespace
}  // namespace zarvo::graphics::effect
