/*
 * Holds each shape twice: in the content table, to be found by key, and in a list that gives the
 * draw order. Adding and removing must change both; sorting is put off until the next extraction.
 */
#include "zarvo/scene/layer/OrderedLayer.h"

#include <algorithm>
#include <utility>

#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::scene::layer {

void OrderedLayer::addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    // The caller's reference may point into the table that the base call changes, so the shape is
    // copied first.
    auto added = shape;
    Layer::addShape(key, added);
    _drawOrder.push_back(std::move(added));
    _needsSort = true;
}

void OrderedLayer::removeShape(const TileKey& key) {
    // The extracted entry keeps the shape alive while the list is searched for it.
    const auto entry = getContentTiles().extract(key);
    if (!entry) return;
    const auto drawn = std::ranges::find(_drawOrder, entry.mapped());
    if (drawn != _drawOrder.end()) _drawOrder.erase(drawn);
}

void OrderedLayer::removeAllShapes() {
    _drawOrder.clear();
    getContentTiles().clear();
}

void OrderedLayer::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (std::exchange(_needsSort, false)) {
        // Must be stable: new shapes stand at the end, so z-orders 2, 1, 2 become 1, 2, 2 with the
        // older 2 still first.
        std::ranges::stable_sort(_drawOrder, {}, &IShape::getZOrder);
    }
    for (const auto& shape : _drawOrder) {
        if (shape->extractScene(collector)) collector.addShapes(shape);
    }
}

}  // namespace zarvo::scene::layer
