#include "zarvo/geometry/label/policy/sort/LabelSorters.h"

#include <algorithm>
#include <cmath>

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"

namespace zarvo::geometry::label::policy::sort {

void HighPriorityRankSorter::sort(std::vector<ILabel*>& labels) {
    _ranked.clear();
    for (ILabel* label : labels) {
        _ranked.emplace_back(label->getData().score, label);
    }
    std::ranges::stable_sort(_ranked, std::greater{}, [](const auto& rank) { return rank.first; });
    std::ranges::transform(_ranked, labels.begin(), [](const auto& rank) { return rank.second; });
}

void ShortestDistanceFromLeftBottomSorter::sort(std::vector<ILabel*>& labels) {
    std::ranges::stable_sort(labels, {}, [](const ILabel* label) {
        const Vector2f& position = label->getScreenPosition();
        return std::pair(-std::trunc(position.y), position.x);
    });
}

std::shared_ptr<ILabelSorter> LabelSorterFactory::CreateLabelSorter(const ILabelPolicy& policy) {
    if (policy.getPolicyData().orderType == OrderType::LeftBottom) {
        return std::make_shared<ShortestDistanceFromLeftBottomSorter>();
    }
    return std::make_shared<HighPriorityRankSorter>();
}

}  // namespace zarvo::geometry::label::policy::sort
