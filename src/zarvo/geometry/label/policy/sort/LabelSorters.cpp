/*
 * Orders labels for placing, by score or by position on the screen. The rank sorter pairs labels
 * with their scores, read from the labels or handed in by the collector, sorts the pairs and
 * writes the labels back. It remembers its last input and result, so an unchanged list costs a
 * comparison and a copy.
 */
#include "zarvo/geometry/label/policy/sort/LabelSorters.h"

#include <algorithm>
#include <cmath>

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/LabelPrefetch.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"

namespace zarvo::geometry::label::policy::sort {
namespace {

/// What ranking reads of a point label, up to its score.
constexpr std::size_t kScoreBytes = 256;

}  // namespace

void HighPriorityRankSorter::sort(std::vector<ILabel*>& labels) {
    _ranked.clear();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PrefetchAhead(labels.data(), labels.size(), i, kScoreBytes);
        _ranked.emplace_back(labels[i]->getData().score, labels[i]);
    }
    _sortRanked(labels);
}

// There must be at least as many scores as labels, since they are read by the label's index.
void HighPriorityRankSorter::sortWithScores(std::vector<ILabel*>& labels,
                                            std::span<const std::int64_t> scores) {
    _ranked.clear();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        _ranked.emplace_back(scores[i], labels[i]);
    }
    _sortRanked(labels);
}

void HighPriorityRankSorter::_sortRanked(std::vector<ILabel*>& labels) {
    // The same labels with the same scores in the same order come out as they did last time.
    if (_ranked == _lastRanked) {
        std::ranges::copy(_lastSorted, labels.begin());
        return;
    }
    // Kept before sorting, as the next call compares its unsorted input with it.
    _lastRanked = _ranked;
    std::ranges::stable_sort(_ranked, std::greater{}, [](const auto& rank) { return rank.first; });
    std::ranges::transform(_ranked, labels.begin(), [](const auto& rank) { return rank.second; });
    _lastSorted = labels;
}

void ShortestDistanceFromLeftBottomSorter::sort(std::vector<ILabel*>& labels) {
    // Larger y lies lower and comes first. Labels at (30, 100.8), (10, 100.2) and (5, 99.9) come
    // out as 10, 30, 5 by their x: the first two share row 100.
    std::ranges::stable_sort(labels, {}, [](const ILabel* label) {
        const Vector2f& position = label->getScreenPosition();
        return std::pair(-std::trunc(position.y), position.x);
    });
}

std::shared_ptr<ILabelSorter> LabelSorterFactory::CreateLabelSorter(const ILabelPolicy& policy) {
    if (policy.getPolicyData().orderType == OrderType::LeftBottom) {
        return std::make_shared<ShortestDistanceFromLeftBottomSorter>();
    }
    // Also taken for an unknown order type.
    return std::make_shared<HighPriorityRankSorter>();
}

}  // namespace zarvo::geometry::label::policy::sort
