/*
 * Checks how the scene manager keeps its camera, layers and terrain in step when they are
 * exchanged, added, removed or released. Layers are told apart by the collectors that they put
 * into a table under their id. Each test builds a scene of its own, and the order of its calls
 * matters, as later steps start from what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include "tests/physics/pick/StubLayer.h"
#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/factory/SceneManagerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene {
namespace {

TEST(SceneManager, HasItsTerrainFollowTheCurrentCameraOnly) {
    const auto scene = factory::CreateDefaultSceneManager(nullptr, nullptr);
    const auto& terrain = *scene->getTerrain();
    const auto former = scene->getCamera();
    const auto current = factory::CameraFactory::CreateCamera();

    scene->setCamera(current);
    EXPECT_EQ(terrain.getTraverser()->getCamera(), current);
    // The former camera has to be moved first: once the terrain is marked as updated, it could no
    // longer show that this camera leaves it alone.
    former->updateTransform();
    EXPECT_FALSE(terrain.isUpdate());
    current->updateTransform();
    EXPECT_TRUE(terrain.isUpdate());
}

TEST(SceneManager, ExtractsLayersInTheOrderOfAdditionUntilTheyAreRemoved) {
    const auto scene = factory::CreateDefaultSceneManager(nullptr, nullptr);
    // Works for a scene and for a single layer, taking whichever extracting method the type has.
    // If nothing was put under "roads", the index operator creates an empty entry, so the result
    // is null.
    const auto collectorOf = [](auto& source) {
        CollectorTable collectors;
        if constexpr (requires { source.extractScene(collectors); }) {
            source.extractScene(collectors);
        } else {
            source.extractVisibleShape(collectors);
        }
        return collectors["roads"];
    };
    const auto first = std::make_shared<layer::StubLayer>("roads");
    const auto second = std::make_shared<layer::StubLayer>("roads");
    scene->addLayer(first, false);
    scene->addLayer(second, false);
    EXPECT_EQ(scene->getLayer("roads"), second);
    // Two layers share an id: looking it up yields the later one, while extraction yields the
    // collector of the earlier one.
    EXPECT_EQ(collectorOf(*scene), collectorOf(*first));

    // The id now names the second layer, which the first one's removal leaves reachable.
    scene->removeLayer(first);
    EXPECT_EQ(scene->getLayer("roads"), second);
    EXPECT_EQ(collectorOf(*scene), collectorOf(*second));
    scene->removeLayer("roads");
    EXPECT_EQ(scene->getLayer("roads"), nullptr);
    EXPECT_EQ(collectorOf(*scene), nullptr);
    // Put back so that removeAllLayer() has a layer to remove; that call takes the terrain away
    // too.
    scene->addLayer(second, false);

    scene->removeAllLayer();
    EXPECT_EQ(collectorOf(*scene), nullptr);
    EXPECT_EQ(scene->getTerrain(), nullptr);
}

TEST(SceneManager, TakesOnlyTheTerrainLayerFromTheTerrain) {
    const auto scene = factory::CreateDefaultSceneManager(nullptr, nullptr);
    scene->addLayer(std::make_shared<layer::StubLayer>("ground"), true);
    scene->addLayer(std::make_shared<layer::StubLayer>("roads"), false);

    // Neither an ordinary layer's id nor an unknown one may touch the terrain layer. Its own id
    // takes it off, and the terrain itself remains.
    scene->removeLayer("roads");
    scene->removeLayer("unknown");
    EXPECT_EQ(scene->getTerrain()->getTerrainLayer()->getId(), "ground");
    scene->removeLayer("ground");
    EXPECT_EQ(scene->getTerrain()->getTerrainLayer(), nullptr);
    EXPECT_TRUE(scene->getLayers().empty());

    // Without a terrain a terrain layer is still added, as an ordinary one.
    scene->removeAllLayer();
    scene->addLayer(std::make_shared<layer::StubLayer>("ground"), true);
    EXPECT_NE(scene->getLayer("ground"), nullptr);
}

TEST(SceneManager, ReleasesItsLayersAndTerrainButStillOffersTheLayersEmptyCollectors) {
    const auto scene = factory::CreateDefaultSceneManager(nullptr, nullptr);
    const auto roads = factory::LayerFactory::CreateLayer("roads");
    scene->addLayer(roads, false);
    // Switched on beforehand, so that the check after release() shows a change.
    roads->setVisible(true);
    roads->setEnable(true);

    scene->release();
    EXPECT_TRUE(scene->getLayers().empty());
    EXPECT_EQ(scene->getTerrain(), nullptr);
    EXPECT_FALSE(roads->getEnable());
    EXPECT_EQ(roads->getTerrain(), nullptr);
    EXPECT_EQ(roads->getPolicy(), nullptr);
    CollectorTable collectors;
    scene->extractScene(collectors);
    // The index operator would insert a missing key, so presence is checked first.
    ASSERT_TRUE(collectors.contains("roads"));
    EXPECT_EQ(collectors["roads"]->getRenderableCount(), 0);
}

}  // namespace
}  // namespace zarvo::scene
