/*
 * Drives a render view through its public interface and checks what it projects, announces, draws
 * and hands to shaders. The fixture supplies an engine with one view, and stub terrains with fixed
 * numbers take the place of real ones where a test needs exact levels or no tiles. Most tests set
 * a viewport or camera first, then run a frame or send an input, and finally read the view back.
 * That order matters where values are read after a frame or where events are counted from the
 * moment a listener is added.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/FlatTerrain.h"
#include "zarvo/scene/terrain/TerrainBase.h"
#include "zarvo/scene/terrain/TileSystemBase.h"
#include "zarvo/view/IRenderViewTouchManager.h"
#include "zarvo/view/RenderTargetManager.h"
#include "zarvo/view/event/RenderViewEvents.h"

namespace zarvo::view {
namespace {

using base::event::Event;
using graphics::effect::ViewEffectParameterType;
using testing::ElementsAre;

/// Stays at level 3, whose height is 400; each level is half as high as the one before.
class LevelThree final : public scene::terrain::TileSystemBase {
public:
    LevelThree() : TileSystemBase(nullptr) {}
    void initialize() override {}
    void update(const std::shared_ptr<scene::traverser::ITileTraverser>&) override {}
    void traverse(const std::shared_ptr<scene::traverser::ITileTraverser>&) override {}
    int getCurrentLevel() const override { return 3; }
    int getLevelAtHeight(double) const override { return 3; }
    const scene::terrain::TileInfoPerLevel& getTileInfoPerLevel(int level) const override {
        // Level 3 maps to index 0 and level 4 to index 1. For any other level, at() throws
        // std::out_of_range instead of reading past the vector.
        return _levels.at(level - 3);
    }

private:
    // Level 4 has to be present although the stub stays at level 3: the expected fractional levels
    // rest on the difference 400 - 200.
    std::vector<scene::terrain::TileInfoPerLevel> _levels{{400, 7}, {200, 3.5}};
};

// Pairs the fixed tile system with a maximum level of 5, the bound at which the reported level
// stops for a camera far below the ground.
class LevelThreeTerrain final : public scene::terrain::TerrainBase {
public:
    LevelThreeTerrain() { setOption({.maxLevel = 5}); }
    void initialize() override {}
    void update() override {}
    bool hasHeight() const override { return false; }
    std::shared_ptr<scene::terrain::ITileSystem> getTileSystem() const override { return _tiles; }

private:
    // Created once with the terrain, so every getTileSystem() call hands out the same instance.
    std::shared_ptr<LevelThree> _tiles = std::make_shared<LevelThree>();
};

/// A terrain whose tiles have not come yet.
class TilelessTerrain final : public scene::terrain::TerrainBase {
public:
    void initialize() override {}
    void update() override {}
    bool hasHeight() const override { return false; }
    std::shared_ptr<scene::terrain::ITileSystem> getTileSystem() const override { return nullptr; }
};

// Sets up a 100 by 60 engine. These sizes are the source of many expected numbers below, and the
// 2.0F comes back as the second component of ViewInfo.
class View : public test::EngineTest {
protected:
    View() : EngineTest(100, 60, 2.0F) {}

    scene::node::camera::ICamera& camera() { return *view().getSceneManager()->getCamera(); }
    void useLevelThree() {
        view().getSceneManager()->setTerrain(std::make_shared<LevelThreeTerrain>());
    }
};

// Pixels count from the viewport's own corner, with y downwards, so its offset of 20, 10 must not
// show up in the result. At 2 world units per pixel, the point lies 20 / 2 = 10 pixels right of
// and 10 / 2 = 5 pixels above the centre (40, 20), which gives (50, 15).
TEST_F(View, ProjectsIntoItsOwnPixelsAndUnprojectsBack) {
    view().setViewport({20, 10, 80, 40});
    test::lookDown(view(), {1000, 2000, 0}, 2.0);
    const Vector3d world(1020, 2010, 0);
    EXPECT_EQ(view().project2d(world), Vector2d(50, 15));

    Rayd ray;
    view().unproject(ray, {50, 15});
    EXPECT_EQ(ray.origin, camera().getPosition());
    EXPECT_EQ(ray.direction, (world - ray.origin).normalizedCopy());
    EXPECT_EQ(ray.farDistance, camera().getLense()->getFar());
    // The pick box is not centred on the pixel: it reaches 6 to either side, but 21.6 up and 2.4
    // down.
    EXPECT_EQ(ray.pickMin, Vector2d(44, 15 - 21.6));
    EXPECT_EQ(ray.pickMax, Vector2d(56, 15 + 2.4));

    // Under an orthogonal lens rays run parallel, so the direction is straight down for any pixel
    // and the origin moves above the world point instead of staying at the camera.
    camera().setLense(scene::factory::CameraFactory::CreateOrthogonalLense(camera()));
    camera().updateTransform();
    view().unproject(ray, view().project2d(world));
    EXPECT_EQ(ray.direction, Vector3d(0, 0, -1));
    EXPECT_EQ(Vector2d(ray.origin.x, ray.origin.y), Vector2d(1020, 2010));
}

// The ratio is the shorter side over the longer one, and the lens flag tells which side the angle
// spans: 60 / 100 = 0.6 across the width, then 30 / 60 = 0.5 along the height.
TEST_F(View, SpansTheFieldOfViewOverItsLongerSide) {
    const auto& lense = *camera().getLense();
    EXPECT_FALSE(lense.getUseFovY());
    EXPECT_DOUBLE_EQ(lense.getAspectRatio(), 0.6);

    view().setViewport({0, 0, 30, 60});
    EXPECT_TRUE(lense.getUseFovY());
    EXPECT_DOUBLE_EQ(lense.getAspectRatio(), 0.5);

    // An empty viewport has no ratio (0 / 0), so the lens keeps its last one and the frame reports
    // that nothing was drawn.
    view().setViewport({0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(lense.getAspectRatio(), 0.5);
    EXPECT_FALSE(frame());
}

TEST_F(View, AnnouncesRealChangesOnly) {
    useLevelThree();
    std::vector<std::pair<ViewEvent, int>> heard;
    for (const auto type : {ViewEvent::ViewportChanged, ViewEvent::VirtualViewportChanged,
                            ViewEvent::VisibilityChanged}) {
        view().addEventListener(type, base::event::makeListener([&, type](const Event& event) {
                                    heard.emplace_back(type, event.argument);
                                }));
    }

    // Differs from the viewport set below, which lets the last check prove that setViewport() also
    // replaces the virtual rectangle. That replacement sends no VirtualViewportChanged of its own,
    // as the list of heard events shows.
    view().setVirtualViewport({5, 5, 10, 10});
    // The second pass repeats the same values and must add no event.
    for (int repeat = 0; repeat < 2; ++repeat) {
        view().setViewport({1, 2, 30, 40});
        view().setVisible(false);
    }

    EXPECT_THAT(heard, ElementsAre(std::pair(ViewEvent::VirtualViewportChanged, 0),
                                   std::pair(ViewEvent::ViewportChanged, 3),
                                   std::pair(ViewEvent::VisibilityChanged, 0)));
    EXPECT_EQ(view().getVirtualViewport().getRectangle(), IViewport::Rectangle(1, 2, 30, 40));
}

TEST_F(View, TellsShadersTheScaleAndTheLevel) {
    useLevelThree();
    test::lookDown(view(), {}, 4.0);
    frame();
    // 4 is the world size of a pixel passed to lookDown, 2 the engine's ratio from the fixture and
    // 7 the second value of level 3.
    EXPECT_EQ(view().getEffectParameter(ViewEffectParameterType::ViewInfo), Vector4f(4, 2, 7, 1));

    // Returns a copy, since a lambda without a declared return type drops the reference, so a
    // later frame cannot change a result already taken.
    const auto levelAt = [&](double height) {
        camera().setPosition({0, 0, height});
        frame();
        return view().getEffectParameter(ViewEffectParameterType::ViewLevel);
    };
    // The expected level follows 3 + (400 - height) / (400 - 200) - 0.5. For 250 this is 3 + 0.75
    // - 0.5 = 3.25, for 400 it is 2.5, and for -1000 it would be 9.5 but stops at the terrain's
    // maximum of 5. The first component is the whole part, and the third halves with each whole
    // level: 256 at 2, 128 at 3, 32 at 5.
    EXPECT_EQ(levelAt(250), Vector4f(3, 3.25, 128, 1));
    EXPECT_EQ(levelAt(400), Vector4f(2, 2.5, 256, 1));
    EXPECT_EQ(levelAt(-1000), Vector4f(5, 5, 32, 1));

    // Towards the horizon a pixel covers more ground: half tilted, 1.75 times as much.
    test::lookDown(view(), {}, 4.0);
    // Read after lookDown has put the camera back above the ground, because the last height tried
    // was -1000.
    const auto flat = camera().getOrientation();
    camera().setOrientation(flat * EulerAngled(0, std::numbers::pi / 3, 0).toQuaternion());
    camera().updateTransform();
    frame();
    // The factor 1.75 below holds for this weight alone, so the test stops here if the tilt gives
    // another one.
    ASSERT_NEAR(camera().getTiltWeight(), 0.5, 1e-9);
    const auto& info = view().getEffectParameter(ViewEffectParameterType::ViewInfo);
    EXPECT_FLOAT_EQ(info.x, 4 * 1.75F);
    EXPECT_FLOAT_EQ(info.z, 7 * 1.75F);
}

TEST_F(View, WithoutATileSystemShadersDrawAtTheNeutralScales) {
    // Lines are as wide as their styles say, labels and icons at their own size, nothing dimmed.
    view().getSceneManager()->setTerrain(std::make_shared<TilelessTerrain>());
    // A scale of 4 makes the check telling: with a tile system ViewInfo would begin with 4, here
    // it must be 1.
    test::lookDown(view(), {}, 4.0);
    frame();
    for (const auto& [type, neutral] :
         {std::pair{ViewEffectParameterType::ViewInfo, Vector4f(1, 1, 1, 1)},
          std::pair{ViewEffectParameterType::ViewScale, Vector4f(1, 1, 1, 1)},
          std::pair{ViewEffectParameterType::ViewLevel, Vector4f(1, 1, 1, 1)},
          std::pair{ViewEffectParameterType::DimmedColor, Vector4f(1, 1, 1, 0)}}) {
        EXPECT_EQ(view().getEffectParameter(type), neutral) << static_cast<int>(type);
    }
}

TEST_F(View, KeepsDrawingWithoutATerrain) {
    useEffect(view(), "textured", test::kRed);
    // Takes the terrain away along with the layers.
    view().getSceneManager()->removeAllLayer();
    view().setViewport({0, 0, 10, 20});

    // The viewport is smaller than the 100 by 60 target, so this also checks that drawing stays
    // inside it.
    EXPECT_TRUE(test::onlyAreaIs(draw(), {0, 0, 10, 20}, test::kRed));
    EXPECT_EQ(view().getViewCenterPosition(), Vector3d());
}

TEST_F(View, FindsGroundOnlyBelowTheHorizon) {
    view().getSceneManager()->setTerrain(
        std::make_shared<scene::terrain::FlatTerrain>(nullptr, view()));
    // Tilted 80 degrees, the view's top looks above the horizon.
    const double tilt = 80 * math::DegToRad;
    // Puts the eye 500 units from the origin, at about y = -492 and z = 87, looking towards
    // positive y. A point in front therefore has a larger y than the eye, and one behind it a
    // smaller y, which the checks below use.
    camera().lookAt({0, -500 * std::sin(tilt), 500 * std::cos(tilt)}, {}, {0, 0, 1});
    camera().updateTransform();
    const Vector3d eye = camera().getPosition();

    const Vector2d below(50, 55);
    // findViewPosition() returns an empty optional when there is no ground, while
    // getViewPosition() always returns some point. Where ground exists, both must agree.
    const auto ground = view().findViewPosition(below);
    ASSERT_TRUE(ground);
    EXPECT_EQ(*ground, view().getViewPosition(below));
    EXPECT_GT(ground->y, eye.y);
    EXPECT_NEAR(view().project2d(*ground).y, below.y, 1e-6);

    // The ground plane meets these rays' lines only behind the eye.
    for (const Vector2d above : {Vector2d(50, 0), Vector2d(10, -40)}) {
        EXPECT_LT(view().getViewPosition(above).y, eye.y) << above.x << ", " << above.y;
        EXPECT_FALSE(view().findViewPosition(above)) << above.x << ", " << above.y;
    }

    // Nor is there ground under a view without terrain, though the answer of the plain query
    // cannot say so.
    view().getSceneManager()->removeAllLayer();
    EXPECT_FALSE(view().findViewPosition(below));
}

TEST_F(View, ReportsTapsAndChangesOfFocus) {
    std::vector<Vector2f> taps;
    std::vector<bool> focus;
    const auto onTap = view().subscribe(ViewEvent::Tapped, [&](const Event& tap) {
        taps.push_back(
            dynamic_cast<const event::RenderViewInteractionEvent&>(tap).getCenterPoint());
    });
    const auto onFocus = view().subscribe(ViewEvent::FocusChanged, [&](const Event& change) {
        focus.push_back(dynamic_cast<const event::FocusChangedEvent&>(change).isFocused());
    });

    auto& touches = *view().getRenderViewTouchManager();
    touches.sendTapEvent({3, 4});
    // The view starts without focus, so the first false changes nothing. Of the four calls, the
    // first true and the last false are the ones that change the state and are heard.
    for (const bool focused : {false, true, true, false}) {
        touches.setFocus(focused, {});
    }

    EXPECT_THAT(taps, ElementsAre(Vector2f(3, 4)));
    EXPECT_THAT(focus, ElementsAre(true, false));
}

TEST_F(View, KeepsEachRenderTargetAtItsShareOfTheViewport) {
    auto& targets = *view().getRenderTargetManager();
    // Created before the scale is set, so it keeps the full share through later resizes, even
    // though the manager's scale is then 0.5.
    const auto full = targets.createScreenRenderTarget(view().getViewport(), {});
    const auto screen = targets.createDefaultScreenRenderTarget();
    targets.setRenderTargetScale(0.5F);
    const auto half = targets.createScreenRenderTarget(view().getViewport(), {});
    EXPECT_EQ(std::pair(half->getWidth(), half->getHeight()), std::pair(50, 30));

    view().setViewport({10, 10, 41, 20});
    EXPECT_EQ(std::pair(full->getWidth(), full->getHeight()), std::pair(41, 20));
    // 41 * 0.5 = 20.5 is cut to 20. The default screen target follows the screen and not the
    // viewport, so it stays at 100 by 60.
    EXPECT_EQ(std::pair(half->getWidth(), half->getHeight()), std::pair(20, 10));
    EXPECT_EQ(std::pair(screen->getWidth(), screen->getHeight()), std::pair(100, 60));

    // Ends when the manager refuses another target by returning null. The results are dropped
    // here, yet index 24 is still filled afterwards, so the manager itself holds on to them.
    while (targets.createScreenRenderTarget(view().getViewport(), {})) {
    }
    EXPECT_NE(targets.getScreenRenderTarget(24), nullptr);
    EXPECT_EQ(targets.getScreenRenderTarget(25), nullptr);
}

TEST_F(View, AnswersNeutrallyOnceReleased) {
    useEffect(view(), "textured", test::kRed);
    test::lookDown(view(), {1000, 2000, 0}, 2.0);
    // The view and its geometry manager are fetched before the removal, because the calls below go
    // to these handles and not through the engine.
    const auto released = engine()->getRenderView("map");
    const auto labels = released->getGeometryManager();
    int events = 0;
    for (const auto type :
         {ViewEvent::PreRender, ViewEvent::PostRender, ViewEvent::ViewportChanged}) {
        released->addEventListener(type, base::event::makeListener([&events] { ++events; }));
    }
    // Starts just before the removal, so the count covers what is logged from then on.
    test::LogCapture log;
    engine()->removeRenderView("map");

    // Must stay the first call after the removal: the single log message names the call that
    // triggered it, and the last check looks for project2d.
    EXPECT_TRUE(std::isnan(released->project2d({1020, 2010, 0}).x));
    EXPECT_TRUE(std::isnan(released->project({1020, 2010, 0}).z));
    Rayd ray;
    released->unproject(ray, {50, 15});
    EXPECT_EQ(ray.direction, Vector3d()) << "a ray that meets nothing";
    EXPECT_EQ(ray.farDistance, 0);
    EXPECT_EQ(released->getViewCenterPosition(), Vector3d());
    EXPECT_FALSE(released->findViewPosition({50, 15}));
    released->setViewport({0, 0, 30, 40});
    released->draw(true);
    released->updateScene();
    // The setViewport() above was ignored, so the old rectangle remains and no ViewportChanged is
    // counted. The draw likewise sends neither PreRender nor PostRender.
    EXPECT_EQ(released->getViewport().getRectangle(), IViewport::Rectangle(0, 0, 100, 60));
    EXPECT_EQ(events, 0);
    scene::CollectorTable collectors;
    labels->extractScene(collectors);
    EXPECT_TRUE(collectors.empty());
    EXPECT_EQ(log.count("render view map is released"), 1) << "once, naming the first call";
    EXPECT_TRUE(log.contains("project2d"));
}

TEST(Viewport, GrowsByItsMarginInLocalCoordinates) {
    const Viewport viewport({7, 9, 100, 50});
    // The centre includes the viewport's offset: 7 + 100 / 2 = 57 and 9 + 50 / 2 = 34. The
    // margined rectangles drop it and start from zero, so a margin of 10 gives -10 for the corner
    // and 100 + 2 * 10 = 120 for the width.
    EXPECT_EQ(viewport.getCenter(), Vector2d(57, 34));
    EXPECT_EQ(viewport.getLocalMarginedViewport(10), IViewport::Rectangle(-10, -10, 120, 70));
    // Margins are read as left, right, top, bottom: x runs from -1 to 100 + 2 and y from -3 to 50
    // + 4. The corners start at the top left and go down first, then right, then up.
    EXPECT_THAT(
        viewport.getLocalMarginedViewportEdges({1, 2, 3, 4}),
        ElementsAre(Vector2d(-1, -3), Vector2d(-1, 54), Vector2d(102, 54), Vector2d(102, -3)));
    EXPECT_THAT(
        viewport.getLocalMarginedViewportEdges(10),
        ElementsAre(Vector2d(-10, -10), Vector2d(-10, 60), Vector2d(110, 60), Vector2d(110, -10)));
}

}  // namespace
}  // namespace zarvo::view
