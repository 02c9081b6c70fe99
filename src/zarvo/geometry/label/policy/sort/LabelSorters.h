#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/Forward.h"

namespace zarvo::geometry::label::policy::sort {

/// Puts labels into the order in which they are placed. Equals keep their order: were they to
/// swap between frames, they would flicker.
class ILabelSorter : public virtual base::object::IObject {
public:
    virtual void sort(std::vector<ILabel*>& labels) = 0;

    /// The same, with each label's score as read when it was collected, in the same order.
    virtual void sortWithScores(std::vector<ILabel*>& labels,
                                std::span<const std::int64_t> scores) {
        (void)scores;
        sort(labels);
    }
    /// Whether the order follows the scores, which are then worth reading while collecting.
    [[nodiscard]] virtual bool ranksByScore() const { return false; }
};

/// Highest score first.
class HighPriorityRankSorter final : public base::object::ObjectBase<ILabelSorter> {
public:
    void sort(std::vector<ILabel*>& labels) override;
    void sortWithScores(std::vector<ILabel*>& labels,
                        std::span<const std::int64_t> scores) override;
    bool ranksByScore() const override { return true; }

private:
    void _sortRanked(std::vector<ILabel*>& labels);

    /// The scores side by side, which spares every comparison a visit to two labels.
    std::vector<std::pair<std::int64_t, ILabel*>> _ranked;
    /// The last list that was sorted, and its order. Most frames offer the same labels again.
    std::vector<std::pair<std::int64_t, ILabel*>> _lastRanked;
    std::vector<ILabel*> _lastSorted;
};

/// Pixel row by pixel row from the bottom of the view, and from left to right.
class ShortestDistanceFromLeftBottomSorter final : public base::object::ObjectBase<ILabelSorter> {
public:
    void sort(std::vector<ILabel*>& labels) override;
};

class LabelSorterFactory {
public:
    LabelSorterFactory() = delete;

    static std::shared_ptr<ILabelSorter> CreateLabelSorter(const ILabelPolicy& policy);
};

}  // namespace zarvo::geometry::label::policy::sort
