/*
 * Works out where a label stands in space and on the screen from its map position, its height and
 * the terrain below it. project() uses the stored terrainHeight, so after a change of position
 * updateTerrainHeight() has to run before it.
 */
#include "zarvo/geometry/label/LabelAnchor.h"

#include <algorithm>

#include "zarvo/geometry/label/HeightParam.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label {

void LabelAnchor::project(const HeightParam& param, const Vector2f& offset) {
    // The height is capped at maxHeight: heightScale 2, height 10 and terrain 5 give a z of 25,
    // but 20 if maxHeight is 20.
    LabelRevision::Set(
        position3d,
        Vector3d(position, std::min(param.heightScale * height + terrainHeight, param.maxHeight)));
    const Vector3d point = view->project(position3d);
    LabelRevision::Set(screenPosition, Vector2f(static_cast<float>(point.x + offset.x),
                                                static_cast<float>(point.y + offset.y)));
}

// A view has no terrain while it changes its configuration.
void LabelAnchor::updateTerrainHeight() {
    // Without a terrain the last known height stays.
    if (const auto& terrain = view->getSceneManager()->getTerrain()) {
        LabelRevision::Set(terrainHeight,
                           static_cast<float>(terrain->getHeightAt(position.x, position.y)));
    }
}

void LabelAnchor::updateTerrainHeight(const scene::TileKey& key) {
    if (const auto& terrain = view->getSceneManager()->getTerrain()) {
        LabelRevision::Set(terrainHeight,
                           static_cast<float>(terrain->getHeightAt(key, position.x, position.y)));
    }
}

void LabelAnchor::setStyleScale(float styleScale) {
    // A style scale of 0.5 on a display scale of 2 gives 1.
    LabelRevision::Set(scale, styleScale * view->getGraphicsDevice()->getInfo().displayScale);
}

}  // namespace zarvo::geometry::label
