/*
 * Offers each held shape to the collector and takes those that are turned down out of the layer.
 */
#include "zarvo/scene/layer/policy/EmptyLayerPolicy.h"

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::scene::layer::policy {

void AutoRemoveUnvisibleContent::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (_isBelowMinLevel()) _layer->setEnable(false);

    collector.checkFrustum(true);
    const auto& tiles = _layer->getContentTiles();
    for (auto next = tiles.begin(); next != tiles.end();) {
        // Steps on before the removal, which would invalidate an iterator to the removed entry.
        const auto& [key, shape] = *next++;
        if (!_Offer(shape, collector)) _removeShape(key);
    }
}

}  // namespace zarvo::scene::layer::policy
