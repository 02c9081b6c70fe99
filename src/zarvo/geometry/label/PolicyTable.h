#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/scene/ILabelCarrier.h"

namespace zarvo::geometry::label {

namespace policy {
class ILabelPolicy;
}

/// The label policies of a view, by id. The carriers of the scene hand their labels to it.
class PolicyTable final : public std::map<std::string, std::shared_ptr<policy::ILabelPolicy>>,
                          public scene::ILabelPolicies {
public:
    using map::map;
    PolicyTable() = default;

    /// `labels` must be a `Labels`, as every label set of a carrier is.
    void addVisibleLabels(const scene::ILabelSet& labels) const override;
    void addExitLabels(const scene::ILabelSet& labels) const override;

    /// The table behind the policies that the label system handed out: it hands out no others.
    [[nodiscard]] static const PolicyTable& of(const scene::ILabelPolicies& policies) {
        return static_cast<const PolicyTable&>(policies);
    }
};

}  // namespace zarvo::geometry::label
