/*
 * Updates the terrain, if there is one, and collects shapes from the draw list, so layers that
 * lost their id still draw.
 */
#include "zarvo/scene/DefaultSceneManager.h"

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::scene {

void DefaultSceneManager::update() {
    if (const auto& terrain = getTerrain()) terrain->update();
}

void DefaultSceneManager::extractScene(CollectorTable& collectors) {
    for (const auto& layer : _getDrawList()) {
        layer->extractVisibleShape(collectors);
    }
}

}  // namespace zarvo::scene
