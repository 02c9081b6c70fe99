/*
 * Routes the labels of one carrier to the policies of a view. Both policy calls cast the label set
 * to `Labels` and walk its ranges; a range whose category has no policy is passed over. Terrain
 * updates ignore the ranges and go to each label directly.
 */
#include "zarvo/geometry/label/Labels.h"

#include <algorithm>
#include <span>

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"

namespace zarvo::geometry::label {

namespace {

using policy::ILabelPolicy;
using LabelSpan = std::span<const std::shared_ptr<ILabel>>;

/// The labels of the range that exist.
LabelSpan labelsIn(LabelSpan all, const LabelRange& range) {
    const auto size = static_cast<std::int32_t>(all.size());
    // Clamped to the labels there are: of 10 labels, first 8 and count 5 give labels 8 and 9, and
    // first 12 gives an empty span. As `first` never passes `size`, the bounds of the second clamp
    // stay in order.
    const std::int32_t first = std::clamp(range.first, 0, size);
    return all.subspan(first, std::clamp(range.count, 0, size - first));
}

void forEachRange(const Labels& labels, const PolicyTable& policies, auto visit) {
    for (const LabelRange& range : labels.ranges) {
        const auto policy = policies.find(range.category);
        if (policy != policies.end()) visit(*policy->second, labelsIn(labels.labels, range));
    }
}

}  // namespace

void Labels::updateTerrainHeight() {
    for (const auto& label : labels) {
        label->updateTerrainHeight();
    }
}

void Labels::updateTerrainHeight(const scene::TileKey& key) {
    for (const auto& label : labels) {
        label->updateTerrainHeight(key);
    }
}

void PolicyTable::addVisibleLabels(const scene::ILabelSet& labels) const {
    forEachRange(static_cast<const Labels&>(labels), *this,
                 [](ILabelPolicy& policy, LabelSpan range) { policy.addLabels(range); });
}

void PolicyTable::addExitLabels(const scene::ILabelSet& labels) const {
    forEachRange(static_cast<const Labels&>(labels), *this,
                 [](ILabelPolicy& policy, LabelSpan range) {
                     // Asked once for each range, before its labels are touched.
                     if (!policy.isValid()) return;
                     for (const auto& label : range) {
                         policy.addExitLabel(*label);
                     }
                 });
}

}  // namespace zarvo::geometry::label
