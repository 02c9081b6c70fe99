#pragma once

#include <memory>
#include <utility>

#include "zarvo/geometry/label/ILabelsContainer.h"

namespace zarvo::scene {

/// Carries a set of labels for a shape or a mesh and hands them to the policies of their
/// categories.
class LabelsContainerBase : public geometry::label::ILabelsContainer {
public:
    explicit LabelsContainerBase(std::shared_ptr<geometry::label::Labels> labels)
        : _labels(std::move(labels)) {}

    void extractVisibleLables(const geometry::label::PolicyTable& policies) override;
    void extractExitLables(const geometry::label::PolicyTable& policies) const override;
    void updateTerrainHeight(const TileKey& key) override;

    const std::shared_ptr<geometry::label::Labels>& getLabels() const override { return _labels; }
    void setLabels(std::shared_ptr<geometry::label::Labels> labels) { _labels = std::move(labels); }

private:
    std::shared_ptr<geometry::label::Labels> _labels;
};

}  // namespace zarvo::scene
