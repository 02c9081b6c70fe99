/*
 * Runs the Metal engine from start to presented frame and compares the pixels, pipeline states and
 * log lines with what views, techniques and effect files ask for. The fixture starts an engine on
 * a layer whose present handler copies each frame into one shared picture, and helpers add views,
 * quads, passes and clear commands to it. A test adds its view first, because pipelines are made
 * with that view's device, then draws; drawing waits for the queue and the GPU before the picture
 * is read. Other tests write effect and technique files into a temporary bundle and look at the
 * passes, pipelines and targets built from them.
 */
#include <stdexcept>

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/Dispatch.h"
#include "platform/metal/MTLDevice.h"
#include "tests/graphics/UnbindableRenderable.h"
#include "tests/support/FrameChecks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/Quad.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestLayers.h"
#include "tests/support/TestTerrain.h"
#include "zarvo/app/MTLAppEngine.h"
#include "zarvo/app/config/builder/MetalRenderingInfoMaker.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/graphics/effect/ScreenQuad.h"
#include "zarvo/graphics/factory/MetalEffectFactory.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/metal/MetalEffectTechnique.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalPassBase.h"
#include "zarvo/graphics/metal/MetalPipeline.h"
#include "zarvo/graphics/metal/MetalRenderTarget.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/graphics/metal/MetalTexture2D.h"
#include "zarvo/gui/GuiManagerFactory.h"
#include "zarvo/platform/MetalSupport.h"
#include "zarvo/platform/RunLoop.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::test {
namespace {

using graphics::metal::MetalGraphicsDevice;
using image::Color;

/// Each renderable in its own colour, plus the view's dimmed colour.
constexpr char kPaintSource[] = R"(
#pragma vertex_layout stride=20 a_position:float3@0 a_uv:float2@12
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape { vec4 u_diffuse_color; };
in vec3 a_position;
out vec4 v_color;
void vertexFunc() {
    v_color = u_diffuse_color;
    gl_Position = vec4(a_position, 1.0);
}
#else
layout(std140, binding = 1) uniform fragment_const { vec4 u_dimmed_color; };
in vec4 v_color;
out vec4 color;
void fragmentFunc() { color = vec4(v_color.rgb + u_dimmed_color.rgb, 1.0); }
#endif
)";

/// Shows the view's first texture target.
constexpr char kShowSource[] = R"(
#pragma vertex_layout stride=20 a_position:float3@0 a_uv:float2@12
#ifdef VERTEX_STAGE
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void vertexFunc() {
    v_uv = a_uv;
    gl_Position = vec4(a_position, 1.0);
}
#else
layout(binding = 0) uniform sampler2D u_screen_texture;
in vec2 v_uv;
out vec4 color;
void fragmentFunc() { color = texture(u_screen_texture, v_uv); }
#endif
)";

/// Shows the decal value, its first component scaled by the renderable's palette value.
constexpr char kDecalSource[] = R"(
#pragma vertex_layout stride=20 a_position:float3@0 a_uv:float2@12
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform shape { vec4 u_decal_ref_z_and_clip_scale; vec4 u_palette_info; };
in vec3 a_position;
out vec4 v_color;
void vertexFunc() {
    vec4 decal = u_decal_ref_z_and_clip_scale;
    v_color = vec4(decal.x * u_palette_info.x, decal.y, decal.z + decal.w, 1.0);
    gl_Position = vec4(a_position, 1.0);
}
#else
in vec4 v_color;
out vec4 color;
void fragmentFunc() { color = v_color; }
#endif
)";

constexpr int kWidth = 32;
constexpr int kHeight = 16;
// The two halves meet at clip x = 0, so a quad with `.right = 0` fills the left one and a quad
// with `.left = 0` the right one. In the same way `.bottom = 0` leaves the upper half and `.top =
// 0` the lower half.
const Picture::Rect kLeft{0, 0, kWidth / 2, kHeight};
const Picture::Rect kRight{kWidth / 2, 0, kWidth / 2, kHeight};

class MetalEngine : public testing::Test {
protected:
    MetalEngine() {
        // The switch is global and outlives the fixture. It is set before the system's default
        // device is asked for, and the destructor takes it back once the engine is gone.
        platform::setMetalDeviceEnabled(true);
        // Each presented frame replaces the last one. The handler captures the fixture and writes
        // to its member, so it must not run after the fixture is destroyed.
        _layer->setPresentHandler([this](const platform::PresentedFrame& frame) {
            _shown = {frame.width, frame.height, frame.pixels};
        });
        app::AppInfo info;
        info.graphicsDeviceInfo.type = graphics::device::GraphicsDeviceType::Metal;
        info.graphicsDeviceInfo.metalDevice = platform::MTLDevice::systemDefault();
        info.graphicsDeviceInfo.metalLayer = _layer;
        info.documentDirectory = _assets.documentPath();
        info.cacheDirectory = _assets.cachePath();
        info.assetRootPath = _bundlePath;
        _engine = std::make_shared<app::MTLAppEngine>(info, app::factory::GetGuiManagerMakers());
        _engine->setViewSize({kWidth, kHeight});
        _engine->initialize();
        start();
    }

    // The engine is released before its last owner here lets go of it. The global queue is drained
    // after that, so that work the engine left there does not run into the next test, and the
    // device is switched off last.
    ~MetalEngine() override {
        _engine->release();
        _engine.reset();
        platform::DispatchQueue::global().drain();
        platform::setMetalDeviceEnabled(false);
    }

    // Also called after a stop, to bring the same engine up again. ASSERT_TRUE returns from the
    // function it stands in, which works in a function returning void but not in a constructor.
    void start() {
        _engine->start();
        _engine->resume();
        ASSERT_TRUE(_engine->isActive());
    }

    MetalGraphicsDevice& device() {
        return dynamic_cast<MetalGraphicsDevice&>(
            *_engine->getRenderView(_views.front())->getGraphicsDevice());
    }

    /// A view over `area` whose technique clears to `background` and paints the layer "quads".
    view::IRenderView& addView(const std::string& name, const Picture::Rect& area,
                               Color background) {
        auto& view = *_engine->createRenderView(name, area, {});
        // The first name in this list is how pipelineOf finds a device. A test that removes its
        // view or stops the engine therefore also empties the list, so that an old name is not
        // looked up.
        _views.push_back(name);
        auto& metal = dynamic_cast<MetalGraphicsDevice&>(*view.getGraphicsDevice());
        auto technique = std::make_shared<graphics::metal::MetalEffectTechnique>(&metal);
        auto renderPass = std::make_shared<graphics::effect::RenderPass>();
        // The background shows only for the first view of a frame, as
        // SecondViewDrawsOverTheFirstWithoutClearingIt checks.
        renderPass->setClearBufferElements({.color = background});
        technique->addRenderPass(renderPass);

        auto pipeline = std::make_shared<graphics::metal::MetalPipeline>(
            metal.getDevice(), std::make_shared<graphics::metal::MetalShaderLibrary>(
                                   *metal.getDevice(), kPaintSource, true));
        // Without blending the colour of the shader reaches the target unmixed, so the tests can
        // compare exact colours.
        pipeline->setColorAttachmentOptions({.blendingEnabled = false});
        pipeline->makePipeline();
        auto pass = std::make_shared<graphics::metal::MetalScreenPass>("paint", &view, 0);
        pass->setPipeline(pipeline);
        pass->addLayerInfo({"quads"});
        technique->addPass(pass, 0);
        view.setEffectTechnique(technique);
        // The paint shader adds the dimmed colour to each quad. It starts out empty, so quads show
        // their own colour until a test sets another value.
        view.setEffectParameter(graphics::effect::ViewEffectParameterType::DimmedColor, {});
        return view;
    }

    // Needs at least one view added through addView, because it takes the device from the first
    // name in the list and front() of an empty vector is undefined.
    std::shared_ptr<graphics::metal::MetalPipeline> pipelineOf(
        const char* source,
        platform::MTLPrimitiveType primitive = platform::MTLPrimitiveType::Triangle) {
        auto& metal = dynamic_cast<MetalGraphicsDevice&>(
            *_engine->getRenderView(_views.front())->getGraphicsDevice());
        auto pipeline = std::make_shared<graphics::metal::MetalPipeline>(
            metal.getDevice(), std::make_shared<graphics::metal::MetalShaderLibrary>(
                                   *metal.getDevice(), source, true));
        pipeline->setColorAttachmentOptions({.blendingEnabled = false});
        pipeline->setRasterizeOptions({.primitiveType = primitive});
        pipeline->makePipeline();
        return pipeline;
    }

    std::shared_ptr<graphics::renderable::IRenderable> addQuad(view::IRenderView& view,
                                                               const Quad& quad, Color color,
                                                               const std::string& layer = "quads") {
        const auto renderable = makeQuad(*view.getGraphicsDevice(), quad);
        // The shader works with components from 0 to 1, so the colour goes in normalised. Each
        // quad has its own material here, which is what lets two quads of one layer differ in
        // colour.
        renderable->getMaterial()->setParameter(
            graphics::material::MaterialType::DiffuseColor,
            {color.getNRed(), color.getNGreen(), color.getNBlue(), 1});
        addRenderable(view, layer, renderable);
        return renderable;
    }

    /// A pass that paints the layer of its name at `zOrder`, with its own depth and stencil test.
    void addPaintPass(view::IRenderView& view, const std::string& layer, int zOrder,
                      const graphics::metal::DepthStencilOptions& test) {
        auto& metal = dynamic_cast<MetalGraphicsDevice&>(*view.getGraphicsDevice());
        auto pipeline = std::make_shared<graphics::metal::MetalPipeline>(
            metal.getDevice(), std::make_shared<graphics::metal::MetalShaderLibrary>(
                                   *metal.getDevice(), kPaintSource, true));
        pipeline->setColorAttachmentOptions({.blendingEnabled = false});
        pipeline->setDepthStencilOptions(test);
        pipeline->makePipeline();
        auto pass = std::make_shared<graphics::metal::MetalScreenPass>(layer, &view, 0);
        pass->setPipeline(pipeline);
        // The name serves as the pass's name and as the layer it draws, so a quad added to the
        // layer of that name is painted by this pass only and not by the "paint" pass, which draws
        // "quads".
        pass->addLayerInfo({layer});
        pass->setZOrder(zOrder);
        view.getEffectTechnique()->addPass(pass, 0);
    }

    /// A clear command as the bundle's effect files give it, at `zOrder`.
    void addClear(view::IRenderView& view, Json::Value element, int zOrder) {
        const auto clear =
            app::config::builder::MetalRenderingInfoMaker::MakeGraphicsCommand(view, element, 0);
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on without the clear.
        ASSERT_NE(clear, nullptr);
        // Commands and passes of a render pass are sorted together by z-order, so a clear at 2
        // runs between passes at 1 and 3.
        clear->setZOrder(zOrder);
        view.getEffectTechnique()->addCommand(clear, 0);
    }

    /// Draws a frame, and gives what the layer presented once the GPU is done.
    const Picture& draw() {
        _checks.frameBegins();
        _engine->needDrawing();
        EXPECT_TRUE(_engine->render());
        // An upload commits its copy from the dispatch queue, and the frame waits for it; until
        // then the replay thread is idle with the frame still ahead.
        platform::DispatchQueue::global().drain();
        platform::MTLDevice::systemDefault()->waitUntilIdle();
        // Comes after the queue and the GPU are done, so that callbacks they left for the main run
        // loop have run before the picture is read.
        platform::RunLoop::mainRunLoop().turn();
        _checks.frameEnded();
        // The reference leads to the one shared picture, so the next call changes what an earlier
        // result shows. Check a frame before drawing the next one, or copy it.
        return _shown;
    }

    LogCapture _log;
    FrameChecks _checks;
    TempFolder _bundle;
    // Members are initialised in the order of their declaration: the folder first, then the bundle
    // mirrored into it, then the assets that take its path. Moving one of them up would make it
    // use a member that does not exist yet.
    const std::string _bundlePath = mirrorBundle(_bundle);
    TestAssets _assets{_bundlePath};
    std::shared_ptr<platform::CAMetalLayer> _layer = std::make_shared<platform::CAMetalLayer>();
    std::shared_ptr<app::MTLAppEngine> _engine;
    std::vector<std::string> _views;
    Picture _shown;
};

TEST_F(MetalEngine, FeedsEachRenderableItsOwnBlockAndAllOfThemTheViews) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    addQuad(view, {.right = 0}, kRed);
    addQuad(view, {.left = 0}, kGreen);

    // The quads keep their own red and green while blue comes from the view's dimmed colour. A
    // value that reached only one of the two blocks would leave the other half with the wrong
    // blue.
    for (const int blue : {0, 255}) {
        view.setEffectParameter(graphics::effect::ViewEffectParameterType::DimmedColor,
                                {0, 0, blue / 255.0F, 0});
        const auto& picture = draw();
        EXPECT_TRUE(areaIs(picture, kLeft, Color(255, 0, blue, 255))) << blue;
        EXPECT_TRUE(areaIs(picture, kRight, Color(0, 255, blue, 255))) << blue;
    }
}

TEST_F(MetalEngine, LeavesOutARenderableAtTheViewLevelsWhereItShowsNothing) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    addQuad(view, {.right = 0}, kRed);
    const auto right = addQuad(view, {.left = 0}, kGreen);

    // This view has no tiles to go deeper, so it stays at level 0.
    for (const auto& [levels, shown] :
         {std::pair{graphics::renderable::levelBit(18), kBlack},
          std::pair{graphics::renderable::levelBit(0) | graphics::renderable::levelBit(18),
                    kGreen}}) {
        // The mask holds one bit for each level. Level 18 alone leaves the quad out at level 0,
        // while the mask with both bits draws it: one matching bit is enough. The left quad keeps
        // its levels and is drawn in both rounds.
        right->setDrawnLevels(levels);
        const auto& picture = draw();
        EXPECT_TRUE(areaIs(picture, kLeft, kRed)) << levels;
        EXPECT_TRUE(areaIs(picture, kRight, shown)) << levels;
    }
}

TEST_F(MetalEngine, LeavesOutARenderableWhoseDrawingThrowsAndDrawsTheRestOnceItIsTold) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    addQuad(view, {.right = 0}, kRed);
    addRenderable(
        view, "quads",
        std::make_shared<UnbindableRenderable>(makeQuad(*view.getGraphicsDevice(), {.left = 0})));
    // The throwing renderable lies between two good ones in the same layer. Green in the right
    // half shows that the loop goes on after the exception, and red in the left half that the draw
    // before it still counts.
    addQuad(view, {.left = 0}, kGreen);
    for (int frame = 0; frame < 30; ++frame) {
        const auto& picture = draw();
        ASSERT_TRUE(areaIs(picture, kLeft, kRed)) << frame;
        ASSERT_TRUE(areaIs(picture, kRight, kGreen)) << frame;
    }
    // One line for thirty frames: the renderable is reported once and then left out quietly. The
    // message names the pass here, not the layer.
    EXPECT_EQ(_log.count("the drawing of pass \"paint\" is left out: a vertex buffer that cannot "
                         "be bound"),
              1);
}

// The ground under the middle of the view's bottom edge, as a height above the camera, and the
// clip scale.
TEST_F(MetalEngine, TellsDecalsTheGroundBelowTheViewsBottomEdge) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    installTerrain(view);
    // The camera has to stand over the terrain before the ground is looked up, since the position
    // under the bottom edge depends on where the view looks.
    lookDown(view, {100, 200, 0});
    const double ground = view.getViewPosition({kWidth / 2.0, kHeight}).z;
    // The reference centre is where the camera is when the frame is drawn.
    const double below = ground - view.getSceneManager()->getCamera()->getAbsolutePosition().z;
    // The height is used as a divisor below, so it must not be near 0. This also makes sure that
    // the ground really lies under the camera and the value to be checked is negative.
    ASSERT_LT(below, -1.0);

    auto pass = std::make_shared<graphics::metal::MetalScreenPass>("decal", &view, 0);
    pass->setPipeline(pipelineOf(kDecalSource));
    pass->addLayerInfo({"decals"});
    pass->setZOrder(100);
    view.getEffectTechnique()->addPass(pass, 0);
    const auto quad = makeQuad(*view.getGraphicsDevice());
    // The height is far outside the range of a colour, so the quad brings its own factor. If the
    // shader gets the same height, height * (0.5 / height) is 0.5, which is 128 in the red
    // channel.
    quad->setParameter(graphics::effect::EffectParameterType::PaletteInfo,
                       {static_cast<float>(0.5 / below), 0, 0, 0});
    addRenderable(view, "decals", quad);

    // Red 128 is the scaled height. Green 159 is the second component, about 0.62. Blue 0 means
    // that the third and fourth add nothing.
    EXPECT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, Color(128, 159, 0, 255)));
}

TEST_F(MetalEngine, LayerThatEmptiedDrawsNothingMore) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlue);
    addQuad(view, {}, kRed);
    // Every slot has had its block for the quad.
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kRed)) << frame;
    }

    // Empties the layer while the pass stays in the technique. What the pass wrote for the quad in
    // earlier frames is still there, so it must not be drawn from again; the clear colour has to
    // show.
    view.getShapeCollector("quads")->reset();
    // Again one frame for each slot, because a leftover would show only when the slot that holds
    // it comes round.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kBlue)) << frame;
    }
}

TEST_F(MetalEngine, SecondViewDrawsOverTheFirstWithoutClearingIt) {
    auto& first = addView("first", {0, 0, kWidth / 2, kHeight}, kBlue);
    addQuad(first, {.bottom = 0}, kRed);
    // White must not show anywhere. If the second view cleared as well, the first view's red and
    // blue would be lost or the upper right quarter would be white.
    auto& second = addView("second", {kWidth / 2, 0, kWidth / 2, kHeight}, kWhite);
    addQuad(second, {.top = 0}, kGreen);

    // The right view's quad covers only its lower half. Its upper half is blue, so the first
    // view's clear covers the whole surface and not just its own viewport.
    const auto& picture = draw();
    // Each view draws in its own viewport; only the first one's clear colour shows.
    EXPECT_TRUE(areaIs(picture, {0, 0, kWidth / 2, kHeight / 2}, kRed));
    EXPECT_TRUE(areaIs(picture, {0, kHeight / 2, kWidth / 2, kHeight / 2}, kBlue));
    EXPECT_TRUE(areaIs(picture, {kWidth / 2, 0, kWidth / 2, kHeight / 2}, kBlue));
    EXPECT_TRUE(areaIs(picture, {kWidth / 2, kHeight / 2, kWidth / 2, kHeight / 2}, kGreen));
}

TEST_F(MetalEngine, ResizesStopsAndStartsAgain) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    addQuad(view, {}, kRed);
    ASSERT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kRed));

    // The engine's size and the view's viewport are set apart from each other, and neither follows
    // from the other. Both have to be doubled for the quad to fill the wider frame.
    _engine->setViewSize({kWidth * 2, kHeight});
    view.setViewport({0, 0, kWidth * 2, kHeight});
    const auto& wide = draw();
    EXPECT_EQ(wide.width(), kWidth * 2);
    EXPECT_TRUE(areaIs(wide, {0, 0, kWidth * 2, kHeight}, kRed));

    _engine->stop();
    // The view is added anew after the restart, so the old name must not stay at the front of the
    // list.
    _views.clear();
    start();
    auto& again = addView("again", {0, 0, kWidth, kHeight}, kBlack);
    addQuad(again, {.right = 0}, kGreen);
    const auto& restarted = draw();
    // The surface kept its new size; the view covers its left half.
    EXPECT_TRUE(areaIs(restarted, {0, 0, kWidth / 2, kHeight}, kGreen));
    // The surface is 64 wide. The quad fills 0 to 16, the left half of the view, and the remaining
    // 48 pixels are 32 * 3 / 2. The view ends at 32, so half of the surface is black only through
    // the clear.
    EXPECT_TRUE(areaIs(restarted, {kWidth / 2, 0, kWidth * 3 / 2, kHeight}, kBlack));
}

TEST_F(MetalEngine, FrameWithoutAViewGivesItsSlotBack) {
    // A frame with no view gives false and presents nothing. Five in a row would use up the slots
    // if each of these frames kept its own, and the frame with a view that follows could then not
    // be drawn.
    for (int frame = 0; frame < 5; ++frame) {
        _engine->needDrawing();
        EXPECT_FALSE(_engine->render());
    }
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    addQuad(view, {}, kRed);
    EXPECT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kRed));
}

TEST_F(MetalEngine, ScreenQuadShowsTheTextureTargetThatAResizeMadeAnew) {
    // The view paints into its texture target 1, and a quad shows that on the drawable.
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    auto& manager = *_engine->getRenderingManager();
    manager.createTextureRenderTarget(&view, {.size = {kWidth, kHeight}}, true);
    auto& technique =
        dynamic_cast<graphics::effect::EffectTechniqueBase&>(*view.getEffectTechnique());
    // Render pass 0 now paints into the texture, and the render pass added next keeps its default
    // target, the drawable. They run in the order of their indices, so the texture is painted
    // before the quad shows it.
    technique.getRenderPass(0)->setRenderTargetIndex(1);
    technique.addRenderPass(std::make_shared<graphics::effect::RenderPass>());
    auto show = std::make_shared<graphics::metal::MetalScreenQuadPass>(
        "show", view, 1, graphics::effect::ScreenLayout::Full);
    show->setPipeline(pipelineOf(kShowSource));
    // Index 1 is the render pass added above. In render pass 0 the quad would read the texture
    // that is being painted.
    technique.addPass(show, 1);

    const auto quad = makeQuad(*view.getGraphicsDevice());
    const auto paint = [&](Color color) {
        quad->getMaterial()->setParameter(
            graphics::material::MaterialType::DiffuseColor,
            {color.getNRed(), color.getNGreen(), color.getNBlue(), 1});
    };
    paint(kRed);
    addRenderable(view, "quads", quad);
    ASSERT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kRed));

    // The resize makes the texture target anew at double width, so the quad has to pick up the new
    // texture and must not keep the one it showed in the frame before.
    _engine->setViewSize({kWidth * 2, kHeight});
    view.setViewport({0, 0, kWidth * 2, kHeight});
    // Another colour tells the two textures apart: a quad that still showed the old one would give
    // red, where the same colour in both frames would hide it.
    paint(kGreen);
    EXPECT_TRUE(areaIs(draw(), {0, 0, kWidth * 2, kHeight}, kGreen));
}

// The target holds its top row first, as Metal's do; the quad shows it as it was drawn, in the
// part of the view that its layout covers. It is two triangles even where its effect says lines.
TEST_F(MetalEngine, ScreenQuadShowsTheTextureTargetTheRightWayUp) {
    using graphics::effect::ScreenLayout;
    for (const auto layout : {ScreenLayout::Full, ScreenLayout::Left}) {
        auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
        _engine->getRenderingManager()->createTextureRenderTarget(
            &view, {.size = {kWidth, kHeight}}, true);
        auto& technique =
            dynamic_cast<graphics::effect::EffectTechniqueBase&>(*view.getEffectTechnique());
        technique.getRenderPass(0)->setRenderTargetIndex(1);
        auto shown = std::make_shared<graphics::effect::RenderPass>();
        // Blue marks the part of the drawable that the quad leaves free, since neither the quads
        // nor the view's own background have that colour.
        shown->setClearBufferElements({.color = kBlue});
        technique.addRenderPass(shown);
        auto show = std::make_shared<graphics::metal::MetalScreenQuadPass>("show", view, 1, layout);
        // The pipeline asks for lines. If the quad followed it, only edges would be drawn and the
        // area checks below would fail.
        show->setPipeline(pipelineOf(kShowSource, platform::MTLPrimitiveType::Line));
        technique.addPass(show, 1);
        // Red lies in the upper half and green in the lower one, so a texture shown upside down
        // would swap them. A single colour could not tell.
        addQuad(view, {.bottom = 0}, kRed);
        addQuad(view, {.top = 0}, kGreen);

        const int width = layout == ScreenLayout::Full ? kWidth : kWidth / 2;
        const auto& picture = draw();
        EXPECT_TRUE(areaIs(picture, {0, 0, width, kHeight / 2}, kRed));
        EXPECT_TRUE(areaIs(picture, {0, kHeight / 2, width, kHeight / 2}, kGreen));
        // The full layout leaves no blue pixel. The left one leaves (32 - 16) * 16 = 256, so the
        // quad neither falls short of its half nor reaches beyond it.
        EXPECT_EQ(picture.count(kBlue), (kWidth - width) * kHeight);
        // The next round adds a view of the same name, so this one has to go first, along with its
        // entry in the list.
        _engine->removeRenderView("map");
        _views.clear();
    }
}

TEST_F(MetalEngine, PolygonOffsetHoldsForLaterPassesAndFrames) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    addQuad(view, {}, kRed);
    const auto offset =
        graphics::factory::MetalEffectFactory::CreatePolygonOffsetCommand(view, 0, 1, 2);
    view.getEffectTechnique()->addCommand(offset, 0);
    (void)draw();
    // The command has run in the first frame only. The second frame is drawn without it, and the
    // bias of 1 and 2 must still be there afterwards, since the rendering manager keeps it and
    // does not reset it for each frame.
    view.getEffectTechnique()->removeCommand(offset);
    EXPECT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kRed));
    EXPECT_EQ(_engine->getRenderingManager()->getDepthBias(), (std::pair{1.0F, 2.0F}));
}

TEST_F(MetalEngine, BuildsEveryEffectOfTheBundlesMapTechnique) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    const auto technique =
        app::config::builder::MetalRenderingInfoMaker::MakeTechnique(view, "map");
    // Fatal, because the operations of render pass 0 are read next and a technique without one
    // would throw there.
    ASSERT_EQ(technique->getRenderPassCount(), 1U);
    // The clear, then sixteen effects of one pass each and the dim screen's clear and two passes.
    EXPECT_EQ(technique->getOperations(0).size(), 20U);
    EXPECT_EQ(_log.count("[E]"), 0);
}

// Metal honours only the masks and the reference of a pass's "stencil": with one, a pass draws
// where the stencil differs from the reference and leaves the reference wherever it ran.
TEST_F(MetalEngine, TechniqueTestsTheStencilAsMetalEffectsSay) {
    using platform::MTLCompareFunction;
    using platform::MTLStencilOperation;
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    // The first pass gives no "stencil" and the second no "depth", so each also shows the defaults
    // of what it leaves out. The stencil asks for "equal" and "keep" on purpose, values that must
    // not come out at the other end.
    _bundle.write("svc/config/effects/stencilled/effect", R"([
        {"type": "screen_pass", "name": "plain", "suffix_name": "plain",
         "metal": "dim_screen/tint.metal", "depth": {"write": true, "compare": "always"}},
        {"type": "screen_pass", "suffix_name": "masked", "metal": "dim_screen/tint.metal",
         "stencil": {"enable": true, "compare": "equal", "ref": 2, "mask": 255, "write": 7,
                     "s_fail": "keep", "z_fail": "keep", "z_pass": "keep"}}])");
    _bundle.write("svc/config/techniques/stencilled", R"({"render_pass": [{"render_target": 0,
        "operations": [{"type": "effect", "name": "e", "effect": "stencilled"}]}]})");
    const auto technique =
        app::config::builder::MetalRenderingInfoMaker::MakeTechnique(view, "stencilled");
    // The name of a pass is made of the operation's name in the technique and the pass's suffix,
    // "e" and "plain" giving "e_plain". The cast to a reference throws if the pass is not a Metal
    // one.
    const auto pipelineOf = [&](const std::string& name) {
        const auto& passes = technique->getPasses(name);
        EXPECT_EQ(passes.size(), 1U) << name;
        return dynamic_cast<graphics::metal::MetalPassBase&>(*passes.at(0)).getPipeline();
    };

    const auto plain = pipelineOf("e_plain");
    // The whole state is compared, so the stencil part of a pass without "stencil" has to equal
    // the default descriptor too. Its reference is 1, not 0.
    EXPECT_EQ(plain->getDepthStencilState(),
              (platform::MTLDepthStencilState{.depthCompareFunction = MTLCompareFunction::Always,
                                              .depthWriteEnabled = true}));
    EXPECT_EQ(plain->getStencilReferenceValue(), 1U);
    EXPECT_EQ(plain->getDescriptor().colorPixelFormat, _layer->pixelFormat());
    EXPECT_EQ(plain->getDescriptor().depthAttachmentPixelFormat,
              platform::MTLPixelFormat::Depth32Float_Stencil8);

    const auto masked = pipelineOf("e_masked");
    // Of the element's values only the reference 2 and the masks 255 and 7 arrive. The compare
    // function is NotEqual although the file says "equal", and all three operations are Replace
    // although it says "keep".
    const platform::MTLStencilDescriptor stencil{
        .stencilCompareFunction = MTLCompareFunction::NotEqual,
        .stencilFailureOperation = MTLStencilOperation::Replace,
        .depthFailureOperation = MTLStencilOperation::Replace,
        .depthStencilPassOperation = MTLStencilOperation::Replace,
        .readMask = 255,
        .writeMask = 7};
    EXPECT_EQ(masked->getDepthStencilState(), (platform::MTLDepthStencilState{.stencil = stencil}));
    EXPECT_EQ(masked->getStencilReferenceValue(), 2U);
}

TEST_F(MetalEngine, TechniqueThatDrawsIntoATargetTheViewLacksIsRefused) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    // The file lists one texture target, while its render passes draw into targets 1 and 2. The
    // target that the view lacks is noticed while the technique is made, before a frame is drawn.
    _bundle.write("svc/config/techniques/astray", R"({"render_targets": [{"type": "texture"}],
        "render_pass": [{"render_target": 1}, {"render_target": 2}]})");
    EXPECT_THROW((void)app::config::builder::MetalRenderingInfoMaker::MakeTechnique(view, "astray"),
                 std::out_of_range);
}

// What a pass element's "depth", "blend", "primitive" and "cull" make, and the defaults of what
// it leaves out.
TEST_F(MetalEngine, BuildsEachPassPipelineFromItsElement) {
    using namespace platform;
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    const auto pipelineOf = [&](const std::string& json) {
        Json::Value element;
        EXPECT_TRUE(Json::Reader().parse(json, element)) << json;
        // The shader is the same for each element, so the pipelines differ only by the state keys
        // under test. It is set after parsing, because the parser replaces the value as a whole.
        element["metal"] = "dim_screen/cut_out.metal";
        auto pipeline = app::config::builder::MetalRenderingInfoMaker::MakePipeline(view, element);
        EXPECT_TRUE(pipeline && pipeline->isValid()) << json;
        return pipeline;
    };
    // Gathers the blend state into a tuple, so that one comparison covers the switch, the four
    // factors and the two operations.
    const auto blendOf = [](const graphics::metal::MetalPipeline& pipeline) {
        const MTLColorAttachmentDescriptor& blend = pipeline.getColorAttachment();
        return std::tuple(blend.blendingEnabled, blend.sourceRGBBlendFactor,
                          blend.destinationRGBBlendFactor, blend.rgbBlendOperation,
                          blend.sourceAlphaBlendFactor, blend.destinationAlphaBlendFactor,
                          blend.alphaBlendOperation);
    };

    const auto plain = pipelineOf("{}");
    // Without a "blend" group the pass blends by source alpha. These are other values than the
    // fallbacks inside a group: there a missing destination becomes DestinationAlpha, as the next
    // blend check shows.
    EXPECT_EQ(blendOf(*plain),
              std::tuple(true, MTLBlendFactor::SourceAlpha, MTLBlendFactor::OneMinusSourceAlpha,
                         MTLBlendOperation::Add, MTLBlendFactor::SourceAlpha,
                         MTLBlendFactor::OneMinusSourceAlpha, MTLBlendOperation::Add));
    EXPECT_EQ(plain->getRasterizeOptions().cullMode, MTLCullMode::Back);
    EXPECT_EQ(plain->getPrimitiveType(), MTLPrimitiveType::Triangle);

    // A group that is there takes its fallbacks for the keys it lacks.
    EXPECT_EQ(blendOf(*pipelineOf(R"({"blend": {"source": "one"}})")),
              std::tuple(true, MTLBlendFactor::One, MTLBlendFactor::DestinationAlpha,
                         MTLBlendOperation::Add, MTLBlendFactor::DestinationAlpha,
                         MTLBlendFactor::DestinationAlpha, MTLBlendOperation::Add));
    // The group turns writing on but names no compare function, which then falls back to
    // LessEqual.
    const auto depth = pipelineOf(R"({"depth": {"write": true}})")->getDepthStencilState();
    EXPECT_EQ(std::pair(depth.depthCompareFunction, depth.depthWriteEnabled),
              std::pair(MTLCompareFunction::LessEqual, true));

    const auto lines = pipelineOf(
        R"({"primitive": "lines", "vertex_preset": "DFVertex", "cull": "frontAndBack"})");
    // The primitive reaches the pipeline twice, as the type to draw with and as the topology class
    // of its descriptor, and the two have to agree.
    EXPECT_EQ(lines->getPrimitiveType(), MTLPrimitiveType::Line);
    EXPECT_EQ(lines->getDescriptor().inputPrimitiveTopology, MTLPrimitiveTopologyClass::Line);
    // "frontAndBack" ends up as no culling at all, while "front" is taken as it is.
    EXPECT_EQ(lines->getRasterizeOptions().cullMode, MTLCullMode::None);
    EXPECT_EQ(pipelineOf(R"({"cull": "front"})")->getRasterizeOptions().cullMode,
              MTLCullMode::Front);
}

// A texture target's depth is sampled as it is, unlike its colour.
TEST_F(MetalEngine, TextureTargetsDepthIsSampledNearest) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    // Targets are numbered by their place in the list, so the texture is target 1. Only a
    // minFilter is given, and it applies to the colour texture.
    _bundle.write("svc/config/techniques/targets", R"({
        "render_targets": [{"type": "screen"}, {"type": "texture", "minFilter": "Linear"}],
        "render_pass": [{"render_target": 1}]})");
    (void)app::config::builder::MetalRenderingInfoMaker::MakeTechnique(view, "targets");
    const auto target = _engine->getRenderingManager()->getRenderTarget(&view, 1);
    ASSERT_NE(target, nullptr);
    // The cast gives null for a texture of another kind, so this is only for the textures of a
    // Metal target.
    const auto samplerOf = [](const std::shared_ptr<graphics::texture::ITexture>& texture) {
        return std::dynamic_pointer_cast<graphics::metal::MetalTexture2D>(texture)
            ->getSamplerState()
            ->descriptor()
            .minFilter;
    };
    EXPECT_EQ(samplerOf(target->getColorTexture(0)), platform::MTLSamplerMinMagFilter::Linear);
    EXPECT_EQ(samplerOf(target->getDepthTexture()), platform::MTLSamplerMinMagFilter::Nearest);
}

TEST_F(MetalEngine, ClearCommandHoldsItsColourInEverySlot) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    Json::Value element;
    element["command"] = "clear_color_buffer";
    // The components are in the order red, green, blue, alpha: opaque red, which differs from the
    // view's black background.
    element["color"] = "#FF0000FF";
    element["metal"] = "common/clear_color.metal";
    const auto clear =
        app::config::builder::MetalRenderingInfoMaker::MakeGraphicsCommand(view, element, 0);
    ASSERT_NE(clear, nullptr);
    view.getEffectTechnique()->addCommand(clear, 0);

    // A shader that the bundle lacks gives null and no exception. The element is read when a
    // command is made, so changing it here leaves the clear already added as it was.
    element["metal"] = "common/missing.metal";
    EXPECT_EQ(app::config::builder::MetalRenderingInfoMaker::MakeGraphicsCommand(view, element, 0),
              nullptr);

    // Three frames take each slot once, and the fourth comes back to the first slot. Red in all
    // four means that no slot was left without the colour.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kRed)) << frame;
    }
}

TEST_F(MetalEngine, ClearForARenderPassTheTechniqueLacksThrows) {
    auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
    Json::Value element;
    element["command"] = "clear_color_buffer";
    element["color"] = "#FF0000FF";
    element["metal"] = "common/clear_color.metal";
    const auto stray =
        app::config::builder::MetalRenderingInfoMaker::MakeGraphicsCommand(view, element, 1);
    // The maker accepts an index that the technique does not have. The mistake shows only when the
    // command executes and looks up its render pass, so the command exists here and throws one
    // line later.
    ASSERT_NE(stray, nullptr);
    EXPECT_THROW(stray->execute(), std::out_of_range);
    const auto own =
        app::config::builder::MetalRenderingInfoMaker::MakeGraphicsCommand(view, element, 0);
    EXPECT_EQ(own->execute(), 0) << "outside a render it has no encoder and draws nothing";
    // Neither command was added to the technique, so the frame shows the background. It also shows
    // that running a command outside a render leaves the engine able to draw.
    EXPECT_TRUE(areaIs(draw(), {0, 0, kWidth, kHeight}, kBlack));
}

// Between two passes that test depth, a depth clear sets what the second one is tested against,
// and leaves the colour alone.
TEST_F(MetalEngine, DepthClearSetsTheDepthThatLaterDrawsAreTestedAgainst) {
    using platform::MTLCompareFunction;
    // With Less and writing on, a fragment shows only if it is nearer than the stored depth, which
    // then becomes its own. The first quad thus leaves 0.5 everywhere.
    const graphics::metal::DepthStencilOptions depthTest{
        .depthWriteEnabled = true, .depthCompareFunction = MTLCompareFunction::Less};
    // Clip depth z lies at (z + 1) / 2: 0.5 for the first quad, 0.55 and 0.75 for the later ones.
    constexpr float kFirst = 0, kNearer = 0.1F, kFarther = 0.5F;
    struct Case {
        double clearDepth;
        Color left, right;
    };
    // Cleared to 1, the depth lets both later quads through, at 0.55 and 0.75. Cleared to 0.6, it
    // lets only 0.55 through, and the right half keeps the first quad's red. Without the clear
    // both would fail against 0.5.
    for (const Case& test : {Case{1, kGreen, kBlue}, Case{0.6, kGreen, kRed}}) {
        auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
        addPaintPass(view, "first", 1, depthTest);
        addQuad(view, {.z = kFirst}, kRed, "first");
        Json::Value clear;
        clear["command"] = "clear_depth_buffer";
        clear["depth"] = test.clearDepth;
        clear["metal"] = "common/clear_depth.metal";
        // The z-orders 1, 2 and 3 put the clear between the two passes. Before the first pass it
        // would be overwritten with 0.5, and after the second it would change nothing that is
        // seen.
        addClear(view, clear, 2);
        addPaintPass(view, "later", 3, depthTest);
        addQuad(view, {.right = 0, .z = kNearer}, kGreen, "later");
        addQuad(view, {.left = 0, .z = kFarther}, kBlue, "later");

        const auto& picture = draw();
        EXPECT_TRUE(areaIs(picture, kLeft, test.left)) << test.clearDepth;
        EXPECT_TRUE(areaIs(picture, kRight, test.right)) << test.clearDepth;
        // Each case needs a fresh technique, since the passes and the clear of the last one would
        // run along with the new ones.
        _engine->removeRenderView("map");
        _views.clear();
    }
}

// A pass marks the stencil everywhere; a stencil clear in between decides where a later pass,
// which draws only where the stencil holds the cleared value, shows. The colour stays.
TEST_F(MetalEngine, StencilClearWritesItsValueForLaterStencilTests) {
    using platform::MTLCompareFunction;
    using platform::MTLStencilOperation;
    constexpr std::uint32_t kMark = 1;
    // Neither value equals the mark of 1, so a clear that did nothing would make the later test
    // fail and leave the left half red. The 3 also shows that the value of the command is written
    // and not simply 0.
    for (const std::uint32_t cleared : {0U, 3U}) {
        auto& view = addView("map", {0, 0, kWidth, kHeight}, kBlack);
        // Replace writes the reference, 1, wherever the quad is drawn, and the quad covers the
        // whole view. The write mask of 255 lets all eight bits through.
        addPaintPass(view, "mark", 1,
                     {.stencilReferenceValue = kMark,
                      .stencilWriteMask = 255,
                      .depthStencilPassOperation = MTLStencilOperation::Replace});
        addQuad(view, {}, kRed, "mark");
        Json::Value clear;
        clear["command"] = "clear_stencil_buffer";
        clear["stencil"] = cleared;
        clear["metal"] = "common/clear_stencil.metal";
        addClear(view, clear, 2);
        // Equal with the cleared value as reference passes only where the clear has written.
        addPaintPass(view, "masked", 3,
                     {.stencilReferenceValue = cleared,
                      .stencilReadMask = 255,
                      .stencilCompareFunction = MTLCompareFunction::Equal});
        addQuad(view, {.right = 0}, kGreen, "masked");

        const auto& picture = draw();
        EXPECT_TRUE(areaIs(picture, kLeft, kGreen)) << cleared;
        // The stencil would let the later pass draw here too, but its quad covers only the left
        // half. Red from the marking pass is still there, so the stencil clear did not touch the
        // colour.
        EXPECT_TRUE(areaIs(picture, kRight, kRed)) << cleared;
        _engine->removeRenderView("map");
        _views.clear();
    }
}

}  // namespace
}  // namespace zarvo::test
