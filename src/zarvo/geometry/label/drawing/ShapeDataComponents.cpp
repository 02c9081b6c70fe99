/*
 * Packs batches of quads one after another into pooled components and opens the next one when a
 * batch does not fit.
 */
#include "zarvo/geometry/label/drawing/ShapeDataComponents.h"

namespace zarvo::geometry::label {

ILabelShapeDataComponent& ShapeDataComponents::getComponent(std::uint32_t quads) {
    // With a capacity of 100 and 90 used, a batch of 20 goes whole into the next component.
    if (_inUse == 0 || _used + quads > _capacity) {
        if (_inUse == _components.size()) _components.push_back(_factory());
        _components[_inUse++]->reset();
        _used = 0;
    }
    _used += quads;
    return *_components[_inUse - 1];
}

void ShapeDataComponents::extractVisibleShape(scene::traverser::IShapeCollector& collector) {
    for (std::size_t i = 0; i < _inUse; ++i) {
        _components[i]->extractVisibleShape(collector);
    }
}

void ShapeDataComponents::release() {
    for (const auto& component : _components) {
        component->release();
    }
    _components.clear();
    _inUse = 0;
}

}  // namespace zarvo::geometry::label
