#pragma once

#include <memory>
#include <vector>

#include "zarvo/scene/layer/Layer.h"

namespace zarvo::scene::layer {

/// Holds map objects, under keys of their owner's choosing, and draws them by ascending z-order;
/// equal ones in the order of addition. A changed z-order counts from the next addShape on.
class OrderedLayer final : public Layer<> {
public:
    OrderedLayer() { setVisible(true); }

    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;
    void removeShape(const TileKey& key) override;
    void removeAllShapes();

    using Layer::extractVisibleShape;
    void extractVisibleShape(traverser::IShapeCollector& collector) override;

private:
    std::vector<std::shared_ptr<IShape>> _drawOrder;
    bool _needsSort = false;
};

}  // namespace zarvo::scene::layer
