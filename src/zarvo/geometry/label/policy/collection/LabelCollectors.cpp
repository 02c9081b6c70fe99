/*
 * Gathers the labels of one policy that lie within the view bounds and puts them in placing order.
 * Labels come in all at once through collect(), or singly through collectOne() with
 * finishCollecting() at the end; sort() then orders the shared list in place. If the sorter ranks
 * by score, the scores are recorded beside the labels and used while both lists are equally long.
 */
#include "zarvo/geometry/label/policy/collection/LabelCollectors.h"

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/LabelPrefetch.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"

namespace zarvo::geometry::label::policy::collection {
namespace {

/// What collecting reads of a point label: its anchor, and up to its score for ranking.
constexpr std::size_t kCollectedBytes = 256;

}  // namespace

LabelCollectorBase::LabelCollectorBase(const ILabelPolicy& policy)
    : _policy(policy),
      _sorter(sort::LabelSorterFactory::CreateLabelSorter(policy)),
      _keepsScores(_sorter->ranksByScore()) {}

void LabelCollectorBase::sort() {
    // getLabels() hands out the list itself, so labels may be added without a score. Three labels
    // with two scores go to the plain sort(), which reads the scores from the labels.
    if (_keepsScores && _scores.size() == _labels.size()) {
        _sorter->sortWithScores(_labels, _scores);
    } else {
        _sorter->sort(_labels);
    }
}

void LabelCollectorBase::absorb(ILabelCollector& other) {
    auto& labels = other.getLabels();
    const auto* collector = dynamic_cast<LabelCollectorBase*>(&other);
    if (collector && _scores.size() == _labels.size() &&
        collector->_scores.size() == labels.size()) {
        _scores.insert(_scores.end(), collector->_scores.begin(), collector->_scores.end());
    } else {
        // Half a score list would be matched to the wrong labels. With none, the lengths differ
        // and sort() falls back.
        _scores.clear();
    }
    _labels.insert(_labels.end(), labels.begin(), labels.end());
    other.clear();
}

void LabelCollectorBase::clear() {
    _labels.clear();
    _scores.clear();
}

bool LabelCollectorBase::_isShown() const {
    return _policy.isValid() && _policy.getVisible();
}

void LabelCollectorBase::_collectIfInView(ILabel& label, const CollectorParam& param) {
    label.updateScreenPosition(param.heightParam);
    if (!label.isInViewBound(param.min, param.max)) return;
    label.updateViewScale();
    _labels.push_back(&label);
    // While the label is at hand, which spares the sorter a visit to each.
    if (_keepsScores) _scores.push_back(label.getData().score);
}

void InternalLabelCollector::collect(std::span<ILabel* const> labels, const CollectorParam& param) {
    if (!_isShown()) return;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PrefetchAhead(labels.data(), labels.size(), i, kCollectedBytes);
        _collectIfInView(*labels[i], param);
    }
}

// Does not ask whether the policy is shown, as collect() does; the caller must have done so.
void InternalLabelCollector::collectOne(ILabel& label, const CollectorParam& param) {
    _collectIfInView(label, param);
}

void ExternalLabelCollector::collect(std::span<ILabel* const> labels, const CollectorParam& param) {
    if (_isShown() && !labels.empty()) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            PrefetchAhead(labels.data(), labels.size(), i, kCollectedBytes);
            // Comes before the projection, which would otherwise work with an outdated height.
            labels[i]->updateTerrainHeight();
            _collectIfInView(*labels[i], param);
        }
    }
    // Also runs for a hidden policy, as that is when the entrances are reset.
    finishCollecting(labels);
}

void ExternalLabelCollector::collectOne(ILabel& label, const CollectorParam& param) {
    label.updateTerrainHeight();
    _collectIfInView(label, param);
}

void ExternalLabelCollector::finishCollecting(std::span<ILabel* const> labels) {
    if (_isShown() && !labels.empty()) {
        _entrancesReset = false;
    } else if (!std::exchange(_entrancesReset, true)) {
        // Done in the first hidden frame; the flag spares the later ones the walk until the policy
        // is shown again.
        for (ILabel* label : labels) {
            label->setEntrance(true);
        }
    }
}

std::shared_ptr<ILabelCollector> LabelCollectorFactory::CreateLabelCollector(
    const ILabelPolicy& policy) {
    switch (policy.getPolicyData().collectionType) {
        case CollectionType::Internal: return std::make_shared<InternalLabelCollector>(policy);
        case CollectionType::External: return std::make_shared<ExternalLabelCollector>(policy);
    }
    return nullptr;
}

}  // namespace zarvo::geometry::label::policy::collection
