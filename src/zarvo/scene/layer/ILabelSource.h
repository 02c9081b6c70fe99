#pragma once

#include "zarvo/scene/ILabelCarrier.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::scene::layer {

/// A source of labels registered with the label system: a tile layer or a group of map objects.
class ILabelSource {
public:
    virtual ~ILabelSource() = default;

    /// Hands the visible labels to their policies; once per frame.
    virtual void extractLabels(const ILabelPolicies& policies) = 0;

    /// The terrain's heights in this tile changed.
    virtual void updateTerrainHeight(const TileKey& key) = 0;
};

}  // namespace zarvo::scene::layer
