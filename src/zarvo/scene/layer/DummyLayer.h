#pragma once

#include "zarvo/scene/layer/Layer.h"

namespace zarvo::scene::layer {

/// Takes up a name in the scene and offers nothing for drawing.
class DummyLayer final : public Layer<> {
public:
    using Layer::extractVisibleShape;
    void extractVisibleShape(CollectorTable&) override {}
};

}  // namespace zarvo::scene::layer
