#pragma once

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::geometry::label {

/// A source of labels registered with the label manager: a tile layer or a group of map objects.
class ILabelLayer {
public:
    virtual ~ILabelLayer() = default;

    /// Hands the visible labels to their policies; once per frame.
    virtual void extractVisibleLables(const PolicyTable& policies) = 0;

    /// The terrain's heights in this tile changed.
    virtual void updateTerrainHeight(const scene::TileKey& key) = 0;
};

}  // namespace zarvo::geometry::label
