#pragma once

#include <memory>
#include <string>

#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::scene::layer {

/// What the layers and the terrain of a scene need of the label system of their view, which
/// implements it. Engine thread only.
class ILabelRegistry {
public:
    virtual ~ILabelRegistry() = default;

    /// Registers a layer that carries labels; a layer that carries none is ignored. A name that is
    /// taken keeps its first layer.
    virtual void addSceneLabelLayer(const std::string& name,
                                    const std::shared_ptr<ILayer>& layer) = 0;

    /// Lets the labels of a shape that leaves the scene play their exit; a shape without labels
    /// has nothing to play.
    virtual void exitShapeLabels(const node::shape::IShape& shape) = 0;

    /// The terrain's heights in this tile changed.
    virtual void updateTerrainHeight(const TileKey& key) = 0;
};

}  // namespace zarvo::scene::layer
