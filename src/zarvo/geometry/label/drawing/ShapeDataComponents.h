#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "zarvo/geometry/label/drawing/ILabelShapeDataComponent.h"

namespace zarvo::geometry::label {

/// Spreads the quads of a frame over components of equal capacity, which are made as they are
/// needed and then kept.
class ShapeDataComponents {
public:
    using Factory = std::function<std::shared_ptr<ILabelShapeDataComponent>()>;

    ShapeDataComponents(std::uint32_t capacity, Factory factory)
        : _capacity(capacity), _factory(std::move(factory)) {}

    /// Starts a frame, with no component in use.
    void reset() { _inUse = 0; }

    /// The component that takes the next `quads` quads.
    ILabelShapeDataComponent& getComponent(std::uint32_t quads);

    void extractVisibleShape(scene::traverser::IShapeCollector& collector);
    void release();

private:
    std::uint32_t _capacity;
    Factory _factory;
    std::vector<std::shared_ptr<ILabelShapeDataComponent>> _components;
    std::size_t _inUse = 0;
    /// The quads given to the last component in use.
    std::uint32_t _used = 0;
};

}  // namespace zarvo::geometry::label
