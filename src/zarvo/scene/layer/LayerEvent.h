#pragma once

#include <cstdint>

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::scene::layer {

enum class LayerEventType : std::uint32_t {
    /// A pick or touch, sent through the layer by others with the hits as payload.
    Picked = 0,
    ContentUriChanged = 1,
    Enabled = 2,
    Disabled = 3,
    /// These two are LayerEvents, sent by the tile geometry layers.
    ShapeAdded = 4,
    ShapeRemoved = 5,
};

/// An event on a layer that concerns one tile or one drag.
class LayerEvent : public base::event::Event {
public:
    using Event::Event;

    [[nodiscard]] const Vector2d& getDragVec() const { return _dragVec; }
    void setDragVec(const Vector2d& drag) { _dragVec = drag; }

    TileKey tileKey{};

private:
    Vector2d _dragVec{};
};

}  // namespace zarvo::scene::layer
