#include "zarvo/geometry/label/policy/collection/LabelCollectors.h"

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/LabelPrefetch.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"

namespace zarvo::geometry::label::policy::collection {

LabelCollectorBase::LabelCollectorBase(const ILabelPolicy& policy)
    : _policy(policy), _sorter(sort::LabelSorterFactory::CreateLabelSorter(policy)) {}

bool LabelCollectorBase::_isShown() const {
    return _policy.isValid() && _policy.getVisible();
}

void LabelCollectorBase::_collectIfInView(ILabel& label, const CollectorParam& param) {
    label.updateScreenPosition(param.heightParam);
    if (!label.isInViewBound(param.min, param.max)) return;
    label.updateViewScale();
    _labels.push_back(&label);
}

void InternalLabelCollector::collect(std::span<ILabel* const> labels, const CollectorParam& param) {
    if (!_isShown()) return;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PrefetchAhead(labels.data(), labels.size(), i, 256);
        _collectIfInView(*labels[i], param);
    }
}

void ExternalLabelCollector::collect(std::span<ILabel* const> labels, const CollectorParam& param) {
    if (_isShown() && !labels.empty()) {
        _entrancesReset = false;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            PrefetchAhead(labels.data(), labels.size(), i, 256);
            labels[i]->updateTerrainHeight();
            _collectIfInView(*labels[i], param);
        }
    } else if (!std::exchange(_entrancesReset, true)) {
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
