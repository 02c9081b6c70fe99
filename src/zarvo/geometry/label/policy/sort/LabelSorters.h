#pragma once

#include <cstdint>
#include <memory>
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
};

/// Highest score first.
class HighPriorityRankSorter final : public base::object::ObjectBase<ILabelSorter> {
public:
    void sort(std::vector<ILabel*>& labels) override;

private:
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
