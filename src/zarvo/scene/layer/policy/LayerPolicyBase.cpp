/*
 * Gives layer policies their shared drawing and tile removal, working on the layer's own tiles
 * rather than on a list kept here. A removal goes through the policy's animator first and the
 * layer second. The layer is used unchecked, so `setLayer` must come first.
 */
#include "zarvo/scene/layer/policy/LayerPolicyBase.h"

#include <vector>

#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::scene::layer::policy {

LayerPolicyBase::LayerPolicyBase(const LayerPolicyOption& option) : _option(option) {
    // A missing animator is replaced here, so later code can call it without a null check.
    _option.animator = option.animator ? option.animator->clone()
                                       : factory::LayerFactory::CreateEmptyShapeAnimator();
}

void LayerPolicyBase::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (!_layer->getVisible()) return;
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        _Offer(shape, collector);
    }
}

void LayerPolicyBase::reset() {
    disable();
    enable();
}

bool LayerPolicyBase::_Offer(const std::shared_ptr<IShape>& shape,
                             traverser::IShapeCollector& collector) {
    if (!shape->extractScene(collector)) return false;
    collector.addShapes(shape);
    return true;
}

bool LayerPolicyBase::_isBelowMinLevel() const {
    const auto& terrain = _layer->getTerrain();
    // Without a traverser the answer is true, so callers stop before they ask for one. Otherwise,
    // with minimum level 5, level 4 gives true and level 5 false.
    if (!terrain || !terrain->getTraverser()) return true;
    return terrain->getTileSystem()->getCurrentLevel() < _layer->getMinLevel();
}

void LayerPolicyBase::_removeShape(const TileKey& key) {
    const auto& tiles = _layer->getContentTiles();
    const auto tile = tiles.find(key);
    if (tile == tiles.end()) return;
    _option.animator->removeShape(tile->second);
    _layer->removeShape(TileKey(key));
}

void LayerPolicyBase::_removeAllShapes() {
    // The keys are copied first, since removing a tile changes the map that is being walked.
    std::vector<TileKey> keys;
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        keys.push_back(key);
    }
    for (const TileKey& key : keys) {
        _removeShape(key);
    }
}

}  // namespace zarvo::scene::layer::policy
