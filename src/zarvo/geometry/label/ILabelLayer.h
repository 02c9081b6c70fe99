#pragma once

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/layer/ILabelSource.h"

namespace zarvo::geometry::label {

/// A source of labels registered with the label manager that hands its labels to the policies
/// by id: a group of map objects.
class ILabelLayer : public scene::layer::ILabelSource {
public:
    /// Hands the visible labels to their policies; once per frame.
    virtual void extractVisibleLables(const PolicyTable& policies) = 0;

    void extractLabels(const scene::ILabelPolicies& policies) final {
        extractVisibleLables(PolicyTable::of(policies));
    }
};

}  // namespace zarvo::geometry::label
