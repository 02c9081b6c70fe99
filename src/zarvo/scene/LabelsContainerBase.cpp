#include "zarvo/scene/LabelsContainerBase.h"

#include <algorithm>
#include <span>

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"

namespace zarvo::scene {

namespace {

using geometry::label::ILabel;
using geometry::label::LabelRange;
using geometry::label::Labels;
using geometry::label::PolicyTable;
using geometry::label::policy::ILabelPolicy;
using LabelSpan = std::span<const std::shared_ptr<ILabel>>;

/// The labels of the range that exist.
LabelSpan labelsIn(LabelSpan all, const LabelRange& range) {
    const auto size = static_cast<std::int32_t>(all.size());
    const std::int32_t first = std::clamp(range.first, 0, size);
    return all.subspan(first, std::clamp(range.count, 0, size - first));
}

void forEachRange(const Labels* labels, const PolicyTable& policies, auto visit) {
    if (!labels) return;
    for (const LabelRange& range : labels->ranges) {
        const auto policy = policies.find(range.category);
        if (policy != policies.end()) visit(*policy->second, labelsIn(labels->labels, range));
    }
}

}  // namespace

void LabelsContainerBase::extractVisibleLables(const PolicyTable& policies) {
    forEachRange(_labels.get(), policies,
                 [](ILabelPolicy& policy, LabelSpan labels) { policy.addLabels(labels); });
}

void LabelsContainerBase::extractExitLables(const PolicyTable& policies) const {
    forEachRange(_labels.get(), policies, [](ILabelPolicy& policy, LabelSpan labels) {
        if (!policy.isValid()) return;
        for (const auto& label : labels) {
            policy.addExitLabel(*label);
        }
    });
}

void LabelsContainerBase::updateTerrainHeight(const TileKey& key) {
    if (!_labels) return;
    for (const auto& label : _labels->labels) {
        label->updateTerrainHeight(key);
    }
}

}  // namespace zarvo::scene
