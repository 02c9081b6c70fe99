/*
 * Checks how fragments of configuration JSON become parts of a scene: loading priorities, layer
 * policies with their animators, the levels of a layer, and the camera's lens. The tests call the
 * static functions of SceneInfoMaker directly on a 300 by 200 view and read the result back from
 * the returned object, the layer or the camera. Several cases fix what a missing or misspelt value
 * turns into.
 */
#include <numbers>

#include <gtest/gtest.h>
#include <json/json.h>

#include "tests/support/EngineTest.h"
#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/ILayerPolicy.h"
#include "zarvo/scene/layer/policy/animation/IShapeAnimator.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace zarvo::app::config::builder {
namespace {

using base::invoke::Priority;
using scene::layer::policy::animation::ShapeAnimatorType;

Json::Value parse(const std::string& text) {
    Json::Value value;
    // JsonCpp's stream operator throws on text it cannot parse, so a slip in a test's document
    // ends that test instead of giving a null value.
    std::istringstream(text) >> value;
    return value;
}

class SceneInfo : public test::EngineTest {
protected:
    SceneInfo() : EngineTest(300, 200) {}

    scene::node::camera::ICamera& camera() { return *view().getSceneManager()->getCamera(); }
};

TEST(SceneInfoNames, ChooseTheLoadingPriorityByTheWholeWord) {
    // Neither a capital nor a trailing space is forgiven: such names get the normal priority, as
    // does an empty one.
    const std::pair<const char*, Priority> cases[] = {
        {"high", Priority::High},   {"low", Priority::Low},     {"", Priority::Normal},
        {"High", Priority::Normal}, {"low ", Priority::Normal}, {"normal", Priority::Normal},
    };
    for (const auto& [name, priority] : cases) {
        EXPECT_EQ(SceneInfoMaker::GetLoadingPriority(name), priority) << '"' << name << '"';
    }
}

TEST_F(SceneInfo, PolicyKeepsTilesAsItsTypeSaysAndAnimatesAsItsAnimationSays) {
    struct Case {
        const char* policy;
        bool keepMaxLevel;
        bool zoomInOut;
    };
    // In these cases zoomInOut follows from the type alone, while keepMaxLevel follows its own
    // member, and is false where "zoom_inout" comes without it.
    const Case cases[] = {
        {R"({"type": "keeping_visible_node_zoom_in", "keep_max_level": false})", false, false},
        {R"({"type": "keeping_visible_node_zoom_inout"})", false, true},
        {R"({"type": "keeping_visible_node_zoom_inout", "keep_max_level": true})", true, true},
        {R"({"type": "visible_node", "keep_max_level": true})", true, false},
    };
    for (const auto& [policy, keepMaxLevel, zoomInOut] : cases) {
        // The last argument comes back as drawWaitingContent, whatever the policy says; the fading
        // policy below passes false.
        const auto made = SceneInfoMaker::MakeLayerPolicy(view(), parse(policy), true);
        ASSERT_TRUE(made) << policy;
        EXPECT_EQ(made->getOption().keepMaxLevel, keepMaxLevel) << policy;
        EXPECT_EQ(made->getOption().zoomInOut, zoomInOut) << policy;
        EXPECT_TRUE(made->getOption().drawWaitingContent) << policy;
    }

    const auto fading = SceneInfoMaker::MakeLayerPolicy(
        view(), parse(R"({"type": "leaf_node", "animation": {"type": "fade_in", "duration": 250,
                  "start_alpha": 0.25, "end_alpha": 0.75}})"),
        false);
    // The next line reads through the animator, so the test has to stop here when there is none.
    ASSERT_TRUE(fading->getOption().animator);
    const auto& fade = fading->getOption().animator->getOption();
    EXPECT_EQ(fade.type, ShapeAnimatorType::FadeIn);
    EXPECT_EQ(fade.duration, 250);
    EXPECT_FLOAT_EQ(fade.startAlpha, 0.25F);
    EXPECT_FLOAT_EQ(fade.endAlpha, 0.75F);
    EXPECT_FALSE(fading->getOption().drawWaitingContent);

    // A growing shape takes its duration from the document but not its start_alpha: 0.5 is given
    // and 0 comes out.
    const auto growing = SceneInfoMaker::MakeShapeAnimator(
        view(), parse(R"({"type": "grow_up", "duration": 90, "start_alpha": 0.5})"));
    EXPECT_EQ(growing->getOption().type, ShapeAnimatorType::GrowUp);
    EXPECT_EQ(growing->getOption().duration, 90);
    EXPECT_EQ(growing->getOption().startAlpha, 0.0F);
    // A type in the wrong case still yields an animator, of the kind None, and not a null pointer.
    EXPECT_EQ(SceneInfoMaker::MakeShapeAnimator(view(), parse(R"({"type": "Fade_in"})"))
                  ->getOption()
                  .type,
              ShapeAnimatorType::None);
}

TEST_F(SceneInfo, LayerLevelsStayWithinTheTerrainsAndAMissingMaximumIsZero) {
    // This is a copy of the option, so the new levels count only once setOption has handed them
    // back to the terrain.
    auto terrainOption = view().getSceneManager()->getTerrain()->getOption();
    terrainOption.minLevel = 6;
    terrainOption.maxLevel = 20;
    view().getSceneManager()->getTerrain()->setOption(terrainOption);
    const auto& terrain = *view().getSceneManager()->getTerrain();

    const auto layer = scene::factory::LayerFactory::CreateLayer("roads");
    // 3 is raised to the terrain's 6 and 30 is lowered to its 20. The layer collides although the
    // document does not mention it.
    SceneInfoMaker::FillLayerOption(*layer, terrain, parse(R"({"min_level": 3, "max_level": 30})"));
    EXPECT_EQ(std::pair(layer->getMinLevel(), layer->getMaxLevel()), std::pair(6, 20));
    EXPECT_TRUE(layer->getCollisionable());

    SceneInfoMaker::FillLayerOption(*layer, terrain, parse(R"({"min_level": 8, "max_level": 12})"));
    EXPECT_EQ(std::pair(layer->getMinLevel(), layer->getMaxLevel()), std::pair(8, 12));
    // The 12 from the call before does not linger. A missing maximum becomes 0 and is not raised
    // to the terrain's minimum, although it then lies below the layer's own minimum of 8.
    SceneInfoMaker::FillLayerOption(*layer, terrain, parse(R"({"min_level": 8})"));
    EXPECT_EQ(layer->getMaxLevel(), 0);
}

TEST_F(SceneInfo, LensSpansTheLongerSideAndTheKindGivesItsDepth) {
    // The angle is the arc tangent of 0.75. The view is wider than high, so the angle spans its
    // width and the ratio is 200 / 300.
    SceneInfoMaker::FillCameraOption(view(), {.type = LensType::Perspective, .fov = 0.6435011F});
    const auto* lens = camera().getLense().get();
    EXPECT_FALSE(lens->getUseFovY());
    EXPECT_DOUBLE_EQ(lens->getAspectRatio(), 2.0 / 3);
    EXPECT_FLOAT_EQ(static_cast<float>(lens->getFov()), 0.6435011F);
    EXPECT_EQ(std::pair(lens->getNear(), lens->getFar()), std::pair(1.0, 100.0));

    // With equal sides the angle counts as the vertical one and the ratio is 1.
    view().setViewport({0, 0, 200, 200});
    const auto panoramaFov = static_cast<float>(70 * std::numbers::pi / 180);
    SceneInfoMaker::FillCameraOption(view(), {.type = LensType::Panorama, .fov = panoramaFov});
    // Fetched again after the call, so that the checks do not read the lens of the perspective
    // case.
    lens = camera().getLense().get();
    EXPECT_TRUE(lens->getUseFovY());
    EXPECT_DOUBLE_EQ(lens->getAspectRatio(), 1);
    EXPECT_EQ(std::pair(lens->getNear(), lens->getFar()), std::pair(1.0, 2000.0));
    EXPECT_EQ(camera().getPosition(), Vector3d::Zero());
    // A camera looks along its negative z axis, so this is the direction of sight: level, towards
    // positive y.
    const Vector3d sight = -camera().getOrientation().getAxisZ();
    EXPECT_NEAR(sight.y, 1, 1e-9);
    EXPECT_NEAR(sight.z, 0, 1e-9);

    SceneInfoMaker::FillCameraOption(view(), {.type = LensType::Orthogonal, .fov = 0.1F});
    EXPECT_EQ(camera().getLense()->getType(), scene::node::camera::lense::LenseType::Orthogonal);
}

}  // namespace
}  // namespace zarvo::app::config::builder
