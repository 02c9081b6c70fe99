/*
 * Sets up flat terrains and places the camera over them. The option functions give starting values
 * that a test may change before installTerrain() builds a terrain from them. flyTo() reads the
 * tile system of the installed terrain, so it has to come after installTerrain().
 */
#include "tests/support/TestTerrain.h"

#include <cmath>

#include "zarvo/math/Scalar.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/MapTerrainFactory.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::test {

using scene::terrain::TerrainOption;

TerrainOption quadtreeOption() {
    return {.origin = {kWorldSize / 2, kWorldSize / 2, 0},
            .maxLevel = 20,
            .rootSize = kWorldSize,
            .rootScale = 1,
            .unvisibleTileResolution = 256,
            .visibleTileResolution = 256,
            .tileSystemType = "zarvo",
            .terrainType = "flat"};
}

TerrainOption gridOption() {
    TerrainOption option = quadtreeOption();
    option.origin = {};
    option.minLevel = 4;
    option.tileSystemType = "grid";
    return option;
}

std::shared_ptr<scene::terrain::ITerrain> installTerrain(view::IRenderView& view,
                                                         const TerrainOption& option,
                                                         double halfSide) {
    using scene::factory::MapTerrainFactory;
    const Vector3d corner(halfSide, halfSide, 0);
    // Any type other than "flat" gets the 3D variant. Both cover the square from -halfSide to
    // halfSide on each axis.
    auto terrain = option.terrainType == "flat"
                       ? MapTerrainFactory::CreateFlatTerrain(view, -corner, corner)
                       : MapTerrainFactory::CreateFlat3dTerrain(view, -corner, corner);
    // The options go in before initialize(), so that it can work from them.
    terrain->setOption(option);
    terrain->initialize();

    auto& scene = *view.getSceneManager();
    if (scene.getTerrain()) scene.getTerrain()->release();
    scene.setTerrain(terrain);
    return terrain;
}

void flyTo(view::IRenderView& view, const Vector2d& target, int level, double pitch) {
    const auto& scene = *view.getSceneManager();
    // Going below the level's listed height enlarges its tiles by 1.25: for a listed height of
    // 1000 the camera is at 800, and a tile of 256 pixels covers 320.
    const double height =
        scene.getTerrain()->getTileSystem()->getTileInfoPerLevel(level).height / 1.25;
    const double angle = pitch * math::DegToRad;

    auto& camera = *scene.getCamera();
    camera.getLense()->setNear(height / 10);
    camera.getLense()->setFar(height * 100);
    // Pitch moves the camera south but keeps its height, so the distance to the target grows. At
    // height 100 and 45 degrees it stands 100 south, about 141 away.
    camera.setPosition({target.x, target.y - height * std::tan(angle), height});
    camera.setOrientation(EulerAngled(0, angle, 0).toQuaternion());
    camera.updateTransform();
}

}  // namespace zarvo::test
