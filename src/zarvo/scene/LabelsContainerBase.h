#pragma once

#include <memory>
#include <utility>

#include "zarvo/scene/ILabelCarrier.h"

namespace zarvo::scene {

/// Carries a set of labels for a shape or a mesh and hands them to the policies of their
/// categories.
class LabelsContainerBase : public ILabelCarrier {
public:
    explicit LabelsContainerBase(std::shared_ptr<ILabelSet> labels) : _labels(std::move(labels)) {}

    void extractVisibleLables(const ILabelPolicies& policies) override;
    void extractExitLables(const ILabelPolicies& policies) const override;
    void updateTerrainHeight(const TileKey& key) override;

    const std::shared_ptr<ILabelSet>& getLabels() const override { return _labels; }
    void setLabels(std::shared_ptr<ILabelSet> labels) { _labels = std::move(labels); }

private:
    std::shared_ptr<ILabelSet> _labels;
};

}  // namespace zarvo::scene
