/*
 * Tests rendering techniques by writing effect and technique documents, installing them in a 64 by
 * 64 view, drawing, and reading pixels back. The small builders at the top nest as text: effects
 * and commands go into a render pass, and render passes into a technique. A pass draws the layers
 * bound to it, so tests install the technique first, then bind layers and add quads. With the
 * usual camera a world unit is a pixel, the origin is the middle of the view and y points up.
 * Other tests look at the list of operations, their z-orders and the log.
 */
#include <gmock/gmock.h>
#include <json/value.h>

#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/app/config/builder/RenderingInfoMaker.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/view/RenderTargetManager.h"

namespace zarvo::app::config::builder {
namespace {

using namespace test;
using image::Color;
using testing::ElementsAre;

// This and the next are members without braces, to be joined with others inside a pass object.
constexpr const char* kTextured = R"("vp": "textured/textured_vp", "fp": "textured/textured_fp")";
constexpr const char* kCopy = R"("vp": "copy_vp", "fp": "copy_fp")";

// One name serves as the operation's name and as the effect's file, so a layer bound under that
// name reaches this pass.
std::string effect(const std::string& name) {
    return R"({"type": "effect", "name": ")" + name + R"(", "effect": ")" + name + R"("})";
}

// The colour is written as red, green, blue, alpha: 0000FFFF is opaque blue.
std::string clearTo(const std::string& color) {
    return R"({"type": "command", "command": "clear_all_buffer", "depth": 1, "color": ")" + color +
           R"("})";
}

// The target is an index into the list that technique() writes.
std::string renderPass(int target, const std::string& operations) {
    return R"({"render_target": )" + std::to_string(target) +
           R"(, "clear_depth": 1, "operations": [)" + operations + "]}";
}

// Target 0 is the screen; 1 and 2 are textures.
std::string technique(const std::string& renderPasses) {
    return R"({"render_targets": [{"type": "screen"}, {"type": "texture"}, {"type": "texture"}],
               "render_pass": [)" +
           renderPasses + "]}";
}

class Technique : public EngineTest {
protected:
    // The copy shaders place the corners straight in clip space, without a camera, and show a
    // texture; the effect "copy" uses them in a quad pass.
    Technique() {
        writeAsset("svc/config/effects/copy_vp.glsl", R"(
            attribute vec3 a_position; attribute vec2 a_uv; varying vec2 v_uv;
            void main() { v_uv = a_uv; gl_Position = vec4(a_position, 1.0); })");
        writeAsset("svc/config/effects/copy_fp.glsl", R"(
            uniform sampler2D u_screen_texture; varying vec2 v_uv;
            void main() { gl_FragColor = texture2D(u_screen_texture, v_uv); })");
        writePass("copy", kCopy, R"("type": "screen_quad_pass")");
    }

    /// An effect of one pass.
    void writePass(const std::string& name, const std::string& shaders,
                   const std::string& members) {
        // A comma stands between the two fragments, so neither may be empty.
        writeAsset("svc/config/effects/" + name + "/effect",
                   "[{" + shaders + ", " + members + "}]");
    }

    /// Runs the operations over white. The passes draw the layers of their own names.
    void run(const std::string& operations, std::initializer_list<const char*> passes) {
        useTechniqueDocument(view(),
                             technique(renderPass(0, clearTo("FFFFFFFF") + ", " + operations)));
        // Has to follow the installation above, as the bindings belong to the passes of the
        // installed technique.
        for (const char* pass : passes) {
            bindLayer(view(), pass, pass);
        }
    }

    /// Draws a red square north-west of the centre into target 1, which `quadEffect` then shows.
    void drawThroughTexture(view::IRenderView& on, const std::string& quadEffect = "copy") {
        // Target 1 must be filled before the second render pass shows it on the screen. Its blue
        // background marks how far the quad reaches, and white marks what it leaves free.
        useTechniqueDocument(
            on, technique(renderPass(1, clearTo("0000FFFF") + ", " + effect("textured")) + ", " +
                          renderPass(0, clearTo("FFFFFFFF") + ", " + effect(quadEffect))));
        bindLayer(on, "textured", "square");
        // The square covers -8 to 0 across and 0 to 8 upwards, which is {24, 24, 8, 8} in a 64 by
        // 64 view.
        addQuad(on, "square", {.center = {-4, 4, 0}, .size = {8, 8}, .stripes = {kRed}});
    }
};

TEST_F(Technique, DrawsTexturedAndBlendedLayersInTheirOrder) {
    // The layers are bound out of order on purpose; the numbers 0 to 2 decide. Were the glass
    // drawn before the ground, the ground would hide its lower half.
    useEffect(view(), "textured", kBlue);
    bindLayer(view(), "textured", "glass", 2);
    bindLayer(view(), "textured", "empty", 0);
    bindLayer(view(), "textured", "ground", 1);
    addQuad(view(), "ground", {.size = {32, 16}, .stripes = {kRed, kGreen}});
    addQuad(view(), "glass", {.center = {0, 8, 0}, .size = {8, 8}, .stripes = {Color(0xFFFFFF80)}});

    const auto picture = draw();
    // The glass reaches down to row 28, so the plain ground is looked at from there on.
    EXPECT_TRUE(areaIs(picture, {16, 28, 16, 12}, kRed));
    EXPECT_TRUE(areaIs(picture, {32, 28, 16, 12}, kGreen));
    // Half-transparent white over the blue background gives 8080FF; over the red stripe below it
    // gives FF8080.
    EXPECT_TRUE(onlyAreaIs(picture, {28, 20, 8, 4}, Color(0x8080FFFF)));
    EXPECT_TRUE(onlyAreaIs(picture, {28, 24, 4, 4}, Color(0xFF8080FF)));
}

TEST_F(Technique, DrawsFarFromTheOriginAsAtIt) {
    useEffect(view(), "textured");
    bindLayer(view(), "textured", "ground");
    const auto drawAt = [&](const Vector3d& center) {
        // A float cannot tell points half a metre apart out there, and a pixel here is 1/64 m.
        addQuad(view(), "ground",
                {center + Vector3d(0.125, 0.25, 0), {0.25F, 0.125F}, {kRed, kGreen}});
        lookDown(view(), center, 1.0 / 64);
        return draw();
    };

    const auto atOrigin = drawAt({});
    // At 64 pixels to the metre the quad is 16 by 8 pixels with its centre 8 to the right of and
    // 16 above the middle, so its red half starts at column 32 and row 12.
    EXPECT_TRUE(onlyAreaIs(atOrigin, {32, 12, 8, 8}, kRed));
    // The fractions keep the far centre off whole metres, where rounding to a float could go
    // unnoticed.
    EXPECT_TRUE(picturesMatch(drawAt({1.4e7 + 0.3, 4.5e6 + 0.1, 0}), atOrigin));
}

TEST_F(Technique, TestsDepthUntilItIsClearedOrBiased) {
    // All four passes write depth and let a fragment through only when it is nearer than what is
    // there, so equal depth loses.
    for (const char* name : {"high", "low", "decal", "late"}) {
        writePass(name, kTextured, R"("depth": {"write": true, "compare": "less"})");
    }
    // The decal lies at the same height as "low" and would lose the comparison; the offset pulls
    // it towards the camera. A polygon_offset without values ends the bias, and the cleared depth
    // then lets "late" appear although it lies lowest.
    run(effect("high") + "," + effect("low") +
            R"(, {"type": "command", "command": "polygon_offset", "offset": -1, "unit": -64},)" +
            effect("decal") + R"(, {"type": "command", "command": "polygon_offset"},
            {"type": "command", "command": "clear_depth_buffer", "depth": 1},)" +
            effect("late"),
        {"high", "low", "decal", "late"});
    addQuad(view(), "high", {.center = {0, 0, 0.25}, .size = {16, 16}, .stripes = {kRed}});
    addQuad(view(), "low", {.size = {32, 32}, .stripes = {kGreen}});
    addQuad(view(), "decal", {.center = {12, 12, 0}, .size = {4, 4}, .stripes = {kYellow}});
    addQuad(view(), "late", {.center = {0, 0, -0.25}, .size = {4, 4}, .stripes = {kBlue}});

    const auto picture = draw();
    // "high" is drawn first and still keeps its square, since "low" is farther away there.
    EXPECT_EQ(picture.boundsOf(kRed), Picture::Rect(24, 24, 16, 16));
    EXPECT_EQ(picture.boundsOf(kGreen), Picture::Rect(16, 16, 32, 32));
    // The decal's centre is 12 right and 12 up, so its 4 by 4 square starts at column 42 and row
    // 18.
    EXPECT_TRUE(onlyAreaIs(picture, {42, 18, 4, 4}, kYellow));
    EXPECT_TRUE(onlyAreaIs(picture, {30, 30, 4, 4}, kBlue));
}

TEST_F(Technique, AFlushBetweenPassesKeepsWhatTheyDrewForTheLaterOnes) {
    for (const char* name : {"first", "second"}) {
        writePass(name, kTextured, R"("depth": {"write": true, "compare": "less"})");
    }
    // The flush stands between the two passes. Were the depth lost there, the lower green quad,
    // drawn second, would cover the red one.
    run(effect("first") + R"(, {"type": "command", "command": "flush"}, )" + effect("second"),
        {"first", "second"});
    addQuad(view(), "first", {.center = {0, 0, 0.25}, .size = {16, 16}, .stripes = {kRed}});
    addQuad(view(), "second", {.size = {32, 32}, .stripes = {kGreen}});

    std::vector<std::string> operations;
    // The flush is an operation in its own right and keeps its place in the list.
    for (const auto& operation : view().getEffectTechnique()->getOperations(0)) {
        operations.push_back(operation->getName());
    }
    EXPECT_THAT(operations, ElementsAre("clear_all_buffer", "first", "flush", "second"));

    const auto picture = draw();
    EXPECT_TRUE(onlyAreaIs(picture, {24, 24, 16, 16}, kRed));
    EXPECT_EQ(picture.boundsOf(kGreen), Picture::Rect(16, 16, 32, 32));
}

TEST_F(Technique, MasksByStencil) {
    // Marks the pixels it covers with 5; the later passes compare against that. The write mask has
    // all 32 bits set.
    writePass("mask", kTextured, R"("stencil": {"enable": true, "compare": "always", "ref": 5,
        "write": 4294967295, "mask": 255, "z_pass": "set"})");
    // A pass that draws where the stencil equals the given value. It keeps the stencil on every
    // outcome, so one such pass cannot change what the next one sees. A mask of -1 again means all
    // bits.
    const auto where = [&](const char* name, const std::string& value) {
        writePass(name, kTextured,
                  R"("stencil": {"enable": true, "compare": "equal", "mask": -1,
            "s_fail": "keep", "z_fail": "keep", "z_pass": "keep", "ref": )" +
                      value + "}");
    };
    where("inside", "5");
    where("outside", "2");
    // The clear value of 2.9 is cut to 2, which is what "outside" looks for; rounded to 3 it would
    // draw nothing.
    run(R"({"type": "command", "command": "clear_stencil_buffer", "stencil": 2.9},)" +
            effect("mask") + "," + effect("inside") + "," + effect("outside"),
        {"mask", "inside", "outside"});
    addQuad(view(), "mask", {.size = {8, 8}});
    addQuad(view(), "inside", {.size = {64, 64}, .stripes = {kRed}});
    addQuad(view(), "outside", {.size = {64, 64}, .stripes = {kGreen}});

    const auto picture = draw();
    // "inside" covers the whole view but shows only in the 8 by 8 mask, and "outside" fills the
    // other 4096 - 64 = 4032 pixels.
    EXPECT_TRUE(onlyAreaIs(picture, {28, 28, 8, 8}, kRed));
    EXPECT_EQ(picture.count(kGreen), 64 * 64 - 8 * 8);
}

TEST_F(Technique, ReadsBlendingAndCullingAsWritten) {
    addQuad(view(), "p", {.size = {64, 64}, .stripes = {Color(0x40404040)}});
    // The quad faces the camera, so culling the back leaves it, unblended, while the two other
    // modes leave the white background. Multiplied with white, the source stays 40. In the next
    // case the colour is replaced, but alpha keeps the background's FF. Reverse subtraction takes
    // the source from the background, FF - 40 = BF, and touches no alpha.
    const struct {
        const char* members;
        Color overWhite;
    } cases[] = {
        {R"("cull": "back")", Color(0x40404040)},
        {R"("cull": "front")", kWhite},
        {R"("cull": "frontAndBack")", kWhite},
        {R"("blend": {"source": "zero", "dest": "source_color", "source_alpha": "one"})",
         Color(0x40404040)},
        {R"("blend": {"source": "one", "dest": "zero", "source_alpha": "zero",
                      "dest_alpha": "one"})",
         Color(0x404040FF)},
        {R"("blend": {"source": "one", "dest": "one", "mode_rgb": "reverse_subtract"})",
         Color(0xBFBFBFFF)},
    };
    int number = 0;
    for (const auto& [members, overWhite] : cases) {
        // A new effect name for each case means that none can be drawn with the effect of the case
        // before.
        const auto name = "case" + std::to_string(++number);
        writePass(name, kTextured, members);
        // The operation keeps the name "p", and with it the layer of the quad, while the effect
        // behind it changes.
        run(R"({"type": "effect", "name": "p", "effect": ")" + name + R"("})", {"p"});
        EXPECT_TRUE(pixelIs(draw(), 32, 32, overWhite)) << members;
    }
}

TEST_F(Technique, DrawsThroughATextureTargetAlsoOffTheOriginAndAfterAResize) {
    // The view does not start at the surface's corner, so a texture target placed or sized by the
    // surface instead of the view would shift the picture.
    auto& inset = addView("inset", {24, 8, 32, 32});
    drawThroughTexture(inset);
    auto picture = draw();
    EXPECT_EQ(picture.boundsOf(kBlue), Picture::Rect(24, 8, 32, 32));
    // The middle of the inset is at 40, 24, and the square lies up and to the left of it.
    EXPECT_TRUE(onlyAreaIs(picture, {32, 16, 8, 8}, kRed));

    // A view may shrink to nothing for a while; its targets have to come back at the next real
    // size.
    inset.setViewport({0, 0, 0, 0});
    inset.setViewport({0, 16, 64, 48});
    // Sets the camera again for the new size, so that the square is still 8 by 8 pixels.
    lookDown(inset, {});
    picture = draw();
    EXPECT_EQ(picture.boundsOf(kBlue), Picture::Rect(0, 16, 64, 48));
    EXPECT_TRUE(onlyAreaIs(picture, {24, 32, 8, 8}, kRed));
}

TEST_F(Technique, AQuadShowsThePartOfTheTextureThatItCovers) {
    const std::pair<std::string, Picture::Rect> layouts[] = {
        {"left", {0, 0, 32, 64}},         {"right", {32, 0, 32, 64}},
        {"top", {0, 0, 64, 32}},          {"bottom", {0, 32, 64, 32}},
        {"top_left", {0, 0, 32, 32}},     {"top_right", {32, 0, 32, 32}},
        {"bottom_left", {0, 32, 32, 32}}, {"bottom_right", {32, 32, 32, 32}},
    };
    drawThroughTexture(view());
    // The reference: the same texture shown by a quad over the whole view.
    const auto whole = draw();
    for (const auto& [layout, area] : layouts) {
        writePass(layout, kCopy, R"("type": "screen_quad_pass", "layout": ")" + layout + '"');
        drawThroughTexture(view(), layout);
        const auto picture = draw();
        // A quad over part of the view must show the matching part of the texture, not the whole
        // texture squeezed into it.
        EXPECT_TRUE(picturesMatch(picture.cropped(area), whole.cropped(area))) << layout;
        // The rest stays white: 4096 - 2048 pixels for a half and 4096 - 1024 for a quarter.
        EXPECT_EQ(picture.count(kWhite), 64 * 64 - area.width * area.height) << layout;
    }
}

TEST_F(Technique, AnArrayPassFillsEachTargetWithItsOwnLayers) {
    // One pass fills targets 0 and 1 with different layers. Target 7 is not among the technique's
    // three, and its entry has no effect.
    writePass("array", kTextured, R"("type": "render_target_array_pass", "clear_color": "#FFFFFFFF",
        "render_target_layer_assignment": [{"render_target": 0, "layer": ["first"]},
            {"render_target": 1, "layer": ["second"]}, {"render_target": 7, "layer": ["first"]}])");
    writePass("left", kCopy, R"("type": "screen_quad_pass", "layout": "left")");
    // This quad is told to read target 1, so the right half of the screen shows the second layer.
    writePass(
        "right", kCopy,
        R"("type": "screen_quad_pass", "layout": "right", "read_render_targets": {"screen": 1})");
    useTechniqueDocument(view(), technique(renderPass(0, effect("array")) + "," +
                                           renderPass(0, effect("left") + "," + effect("right"))));
    addQuad(view(), "first", {.size = {16, 16}, .stripes = {kRed}});
    addQuad(view(), "second", {.size = {8, 8}, .stripes = {kGreen}});

    const auto picture = draw();
    // The red square is 16 wide around the middle and only its left half is shown; the green one,
    // 8 wide, appears with its right half.
    EXPECT_TRUE(onlyAreaIs(picture, {24, 24, 8, 16}, kRed));
    EXPECT_TRUE(onlyAreaIs(picture, {32, 28, 4, 8}, kGreen));
    EXPECT_EQ(picture.count(kWhite), 64 * 64 - 8 * 16 - 4 * 8);
}

TEST_F(Technique, AnArrayPassLeavesItsClearColourToItselfAndTheScreenBesideTheViewAsItWas) {
    // The view covers the left half; the right half is cleared as the screen is, every frame.
    auto& half = addView("half", {0, 0, 32, 64});
    // Only the texture target 1 is assigned, so the red clear colour belongs there and must not
    // reach the screen.
    writePass("array", kTextured, R"("type": "render_target_array_pass", "clear_color": "#FF0000FF",
        "render_target_layer_assignment": [{"render_target": 1, "layer": ["first"]}]})");
    useTechniqueDocument(half, technique(renderPass(0, effect("array"))));
    addQuad(half, "first", {.size = {16, 16}, .stripes = {kGreen}});
    const Color beside = half.getClearValues().color;
    // If the expected colour were red itself, the checks below could not tell a leak from the
    // proper background.
    ASSERT_NE(beside, kRed);
    (void)draw();
    // The drawing is repeated because a clear colour left set by one frame would show in the next
    // one's clear. The frames are asked for explicitly, as nothing in the scene has changed.
    for (int frames = 0; frames < 2; ++frames) {
        engine()->needDrawing();
        ASSERT_TRUE(frame());
        const auto picture = surface().read();
        EXPECT_TRUE(areaIs(picture, {32, 0, 32, 64}, beside)) << frames;
        EXPECT_EQ(picture.count(kRed), 0) << frames;
    }
}

TEST_F(Technique, ViewsSideBySideKeepTheirOwnClearColoursAcrossAResize) {
    auto& left = addView("left", {0, 0, 32, 64});
    auto& right = addView("right", {32, 0, 32, 64});
    // The two views get their colours in different ways, one as the background of an effect and
    // one from a command in its technique.
    useEffect(left, "textured", kRed);
    useTechniqueDocument(right, technique(renderPass(0, R"({"type": "command",
        "command": "clear_color_buffer", "color": "#00FF00FF"})")));
    auto picture = draw();
    EXPECT_TRUE(onlyAreaIs(picture, {0, 0, 32, 64}, kRed));
    EXPECT_TRUE(onlyAreaIs(picture, {32, 0, 32, 64}, kGreen));

    // The surface changes first and the views are then fitted to it; each clear has to stay inside
    // its new rectangle, 30 and 70 pixels wide.
    resize(100, 40);
    left.setViewport({0, 0, 30, 40});
    right.setViewport({30, 0, 70, 40});
    ASSERT_TRUE(frame());
    picture = surface().read();
    EXPECT_TRUE(onlyAreaIs(picture, {0, 0, 30, 40}, kRed));
    EXPECT_TRUE(onlyAreaIs(picture, {30, 0, 70, 40}, kGreen));
}

TEST_F(Technique, OnlyTheInstalledOneHasTargets) {
    drawThroughTexture(view());
    const auto expected = draw();
    // Counted while one technique is installed and drawn, as the measure for the checks below.
    const int objects = surface().countObjects();

    // Every round replaces the installed technique. Targets that a replaced one kept would add up
    // over 15 rounds and show in the count.
    for (int round = 0; round < 15; ++round) {
        useTechnique(view(), "test_1");
    }
    // The bindings went with the replaced technique, so the square has to be bound again to
    // appear.
    bindLayer(view(), "textured", "square");
    // This technique is made and dropped without being installed, so it must not have created
    // targets.
    RenderingInfoMaker::MakeTechnique(view(), "test_1");

    EXPECT_TRUE(picturesMatch(draw(), expected));
    EXPECT_EQ(surface().countObjects(), objects);
    // The document lists target 2, but no render pass draws into it.
    EXPECT_FALSE(view().getRenderTargetManager()->screenRenderTargetExists(2));
}

TEST_F(Technique, NumbersTheOperationsOfEachRenderPassFromTen) {
    // One effect file may hold several entries, commands among them. The suffix is joined to the
    // operation's name, which makes "road_edge".
    writeAsset("svc/config/effects/road/effect", std::string("[{") + kTextured + R"(,
        "suffix_name": "edge"}, {"type": "command", "command": "polygon_offset"}, {)" +
                                                     kTextured + "}]");
    // The unknown command and the unknown type are left out and use up no number.
    useTechniqueDocument(view(), technique(renderPass(0, clearTo("0") + R"(,
        {"type": "command", "command": "unknown"}, {"type": "unknown"},
        {"type": "effect", "name": "low", "effect": "textured", "z_order": 5},
        {"type": "effect", "name": "road", "effect": "road", "z_order": 40})") +
                                           "," + renderPass(0, effect("copy"))));

    const auto operationsOf = [&](std::uint32_t index) {
        std::vector<std::string> names;
        for (const auto& operation : view().getEffectTechnique()->getOperations(index)) {
            names.push_back(operation->getName() + " " + std::to_string(operation->getZOrder()));
        }
        return names;
    };
    // The counter starts at 10 and rises by one. A z_order below it is raised to it, so 5 becomes
    // 11; one above it moves it on, so 40 is kept and the rest of the same effect follows with 41
    // and 42.
    EXPECT_THAT(operationsOf(0), ElementsAre("clear_all_buffer 10", "low 11", "road_edge 40",
                                             "polygon_offset 41", "road 42"));
    // The numbering starts afresh in each render pass.
    EXPECT_THAT(operationsOf(1), ElementsAre("copy 10"));
    EXPECT_THROW(operationsOf(2), std::out_of_range);
}

TEST_F(Technique, AnEffectAtTheLargestZOrderKeepsItAndTheFileOrderForWhatFollows) {
    writeAsset("svc/config/effects/road/effect", std::string("[{") + kTextured + R"(,
        "suffix_name": "edge"}, {"type": "command", "command": "polygon_offset"}, {)" +
                                                     kTextured + "}]");
    const test::LogCapture log;
    // The largest z-order comes first, so that the rest of its effect and two further effects
    // follow when the counter can go no higher. Of those, one asks for less than the counter and
    // one for more than 32 bits can hold.
    useTechniqueDocument(view(), technique(renderPass(0, clearTo("0") + R"(,
        {"type": "effect", "name": "road", "effect": "road", "z_order": 2147483647},
        {"type": "effect", "name": "low", "effect": "textured", "z_order": 5},
        {"type": "effect", "name": "far", "effect": "textured", "z_order": 1e12})")));

    std::vector<std::string> names;
    for (const auto& operation : view().getEffectTechnique()->getOperations(0)) {
        names.push_back(operation->getName() + " " + std::to_string(operation->getZOrder()));
    }
    // The counter once wrapped past the largest, which sorted the rest of the pass first.
    EXPECT_THAT(names, ElementsAre("clear_all_buffer 10", "road_edge 2147483647",
                                   "polygon_offset 2147483647", "road 2147483647", "low 2147483647",
                                   "far 2147483647"));
    // The limit is met by several operations but is reported once for the render pass.
    EXPECT_EQ(log.count("render pass 0 reaches the largest z-order, 2147483647"), 1)
        << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("effect operation far: a z_order of 1e+12 passes what 32 bits hold"), 1);
}

// Render passes drawn in the order of their names would put the map over its labels.
TEST_F(Technique, ReadsListsWrittenAsObjectsInTheOrderOfTheDocument) {
    // "second" stands before "first", so reading the passes by key would give "pair_a" ahead of
    // "pair_b".
    writeAsset("svc/config/effects/pair/effect", std::string(R"({"second": {)") + kTextured +
                                                     R"(, "suffix_name": "b"}, "first": {)" +
                                                     kTextured + R"(, "suffix_name": "a"}})");
    // The keys are chosen against the alphabet on both levels: "later" comes before "earlier" and
    // "z" before "a". Operations may be an object or a list within the same document.
    useTechniqueDocument(view(), R"({"render_pass": {
        "later": {"render_target": 0, "operations": {
            "z": {"type": "command", "command": "polygon_offset"},
            "a": {"type": "effect", "name": "pair", "effect": "pair"}}},
        "earlier": {"render_target": 0, "operations": [)" +
                                     effect("copy") + "]}}}");

    const auto operationsOf = [&](std::uint32_t index) {
        std::vector<std::string> names;
        for (const auto& operation : view().getEffectTechnique()->getOperations(index)) {
            names.push_back(operation->getName() + " " + std::to_string(operation->getZOrder()));
        }
        return names;
    };
    // The effect's passes are numbered as its file lists them, so b gets 11 and a gets 12.
    EXPECT_THAT(operationsOf(0), ElementsAre("polygon_offset 10", "pair_b 11", "pair_a 12"));
    EXPECT_THAT(operationsOf(1), ElementsAre("copy 10"));
}

TEST_F(Technique, PassesCanBeClonedReorderedAndRemovedBetweenFrames) {
    useEffect(view(), "textured");
    bindLayer(view(), "textured", "red");
    addQuad(view(), "red", {.size = {8, 8}, .stripes = {kRed}});
    addQuad(view(), "green", {.size = {8, 8}, .stripes = {Color(0x00FF0080)}});
    auto& installed = *view().getEffectTechnique();

    // The clone starts with the original's layers. Changing its list must leave the original's
    // alone, or the red square would vanish from the first picture.
    const auto clone = std::dynamic_pointer_cast<graphics::effect::IEffectPass>(
        installed.getPasses("textured").at(0)->memberwiseClone());
    clone->removeLayerInfo("red");
    clone->addLayerInfo({"green"});
    clone->setZOrder(20);
    installed.addPass(clone, 0);
    // With z-order 20 the clone comes after the original: half-transparent green over red gives
    // 7F8000.
    EXPECT_TRUE(pixelIs(draw(), 32, 32, Color(0x7F8000FF)));

    installed.getPasses("textured").at(0)->setZOrder(30);
    // The new z-order takes effect once the list is sorted again; the red pass then comes last and
    // covers the green.
    installed.needSorting();
    EXPECT_TRUE(pixelIs(draw(), 32, 32, kRed));

    installed.removePass(installed.getPasses("textured").at(0));
    // Without the red pass the green lies over the white background.
    EXPECT_TRUE(pixelIs(draw(), 32, 32, Color(0x7FFF7FFF)));
    EXPECT_TRUE(installed.getPasses("textured").empty());
    // A clone is listed under the name of its original with "_cloned" added, so the first name now
    // finds nothing.
    EXPECT_THAT(installed.getPasses("textured_cloned"), ElementsAre(clone));
}

TEST_F(Technique, GoesOnWithoutWhatIsMissingOrBroken) {
    // A technique without a file is still an object, with no render passes, whereas a member of
    // the wrong type throws.
    EXPECT_EQ(RenderingInfoMaker::MakeTechnique(view(), "absent")->getRenderPassCount(), 0U);
    writeAsset("svc/config/techniques/mistyped", R"({"render_pass": [{"clear_depth": "far"}]})");
    EXPECT_THROW(RenderingInfoMaker::MakeTechnique(view(), "mistyped"), Json::Exception);

    // The broken effects fail at different stages: this one cannot be parsed, the next has a
    // shader that does not compile, and the last compiles but does not link, because its vertex
    // shader never declares v_stray.
    writeAsset("svc/config/effects/cut/effect", "[?");
    writeAsset("svc/config/effects/bad_fp.glsl", "not a shader");
    writePass("uncompiled", R"("vp": "copy_vp")", R"("fp": "bad_fp")");
    writeAsset("svc/config/effects/stray_fp.glsl",
               "varying vec4 v_stray; void main() { gl_FragColor = v_stray; }");
    writePass("unlinked", R"("vp": "copy_vp")", R"("fp": "stray_fp")");
    // The operations stand behind a green clear that must survive them. The second render pass
    // names a target that does not exist; its red clear must not end up on the screen.
    useTechniqueDocument(
        view(),
        technique(renderPass(0, clearTo("00FF00FF") + "," + effect("absent") + "," + effect("cut") +
                                    "," + effect("uncompiled") + "," + effect("unlinked")) +
                  "," + renderPass(9, clearTo("FF0000FF"))));

    EXPECT_TRUE(areaIs(draw(), surface().bounds(), kGreen));
    // The clear and the "uncompiled" pass remain. That pass stays in the list without drawing
    // anything, while the absent, malformed and unlinked effects leave no operation.
    EXPECT_EQ(view().getEffectTechnique()->getOperations(0).size(), 2U);
    EXPECT_EQ(view().getEffectTechnique()->getPasses("uncompiled").size(), 1U);
    EXPECT_TRUE(log().contains("cut/effect is malformed"));
    EXPECT_TRUE(log().contains("skipping pass unlinked"));
    log().clear();
}

// Names are matched exactly, and one that is not known gets a default instead of an error.
// Existing files rely on both, so a changed spelling or default would alter how they are drawn.
TEST(RenderingNames, KeepTheFileFormatsSpellingsAndDefaults) {
    using namespace graphics;
    using Names = RenderingNames;
    // The format's own word is "dcrement_saturate"; the usual spelling is unknown to it and falls
    // back to Replace.
    EXPECT_EQ(Names::GetStencilOperation("dcrement_saturate"), StencilOperation::DecrementClamp);
    EXPECT_EQ(Names::GetStencilOperation("decrement_saturate"), StencilOperation::Replace);
    // The capital makes this an unknown name, so the result is the default and not the strict
    // comparison that "less" gives.
    EXPECT_EQ(Names::GetCompareMode("Less"), CompareMode::LessEqual);
    EXPECT_EQ(Names::GetBlendFactor(""), BlendFactor::DestinationAlpha);
    EXPECT_EQ(Names::GetCullMode(""), CullFaceType::Back);
    EXPECT_EQ(Names::GetSamplerFilterType("linear"), SamplerFilterType::Nearest);
    EXPECT_EQ(Names::GetTextureLayer("diffuse5"), texture::TextureLayer::Invalid);
}

}  // namespace
}  // namespace zarvo::app::config::builder
