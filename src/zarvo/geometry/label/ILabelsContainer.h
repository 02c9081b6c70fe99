#pragma once

#include <memory>

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::geometry::label {

/// A shape or mesh that carries the labels of a tile.
class ILabelsContainer {
public:
    virtual ~ILabelsContainer() = default;

    /// Hands each range of labels to the policy of its category, if there is one.
    virtual void extractVisibleLables(const PolicyTable& policies) = 0;

    /// Hands the labels over for their exit transition.
    virtual void extractExitLables(const PolicyTable& policies) const = 0;
    virtual void updateTerrainHeight(const scene::TileKey& key) = 0;
    [[nodiscard]] virtual const std::shared_ptr<Labels>& getLabels() const = 0;
};

}  // namespace zarvo::geometry::label
