#pragma once

#include <memory>

#include "zarvo/scene/TileKey.h"

namespace zarvo::scene {

/// The labels that a shape or a mesh carries for the label system, which defines them.
class ILabelSet {
public:
    virtual ~ILabelSet() = default;

    /// Sets each label on the terrain as it stands now.
    virtual void updateTerrainHeight() = 0;

    /// The terrain's heights in this tile changed.
    virtual void updateTerrainHeight(const TileKey& key) = 0;
};

/// The label policies of a view, as a carrier hands its labels to them. The label system
/// implements it, for its own label sets only.
class ILabelPolicies {
public:
    virtual ~ILabelPolicies() = default;

    /// Hands each range of the labels to the policy of its category, if there is one.
    virtual void addVisibleLabels(const ILabelSet& labels) const = 0;

    /// Hands the labels of each range over for their exit transition.
    virtual void addExitLabels(const ILabelSet& labels) const = 0;
};

/// A shape or mesh that carries the labels of a tile.
class ILabelCarrier {
public:
    virtual ~ILabelCarrier() = default;

    /// Hands each range of labels to the policy of its category, if there is one.
    virtual void extractVisibleLables(const ILabelPolicies& policies) = 0;

    /// Hands the labels over for their exit transition.
    virtual void extractExitLables(const ILabelPolicies& policies) const = 0;
    virtual void updateTerrainHeight(const TileKey& key) = 0;
    [[nodiscard]] virtual const std::shared_ptr<ILabelSet>& getLabels() const = 0;
};

}  // namespace zarvo::scene
