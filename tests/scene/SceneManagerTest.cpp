#include <gtest/gtest.h>

#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/factory/SceneManagerFactory.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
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
    former->updateTransform();
    EXPECT_FALSE(terrain.isUpdate());
    current->updateTransform();
    EXPECT_TRUE(terrain.isUpdate());
}

}  // namespace
}  // namespace zarvo::scene
