#pragma once

#include <span>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/geometry/label/HeightParam.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::label::policy::collection {

struct CollectorParam {
    /// The corners, in view pixels, between which labels are collected.
    Vector2f min{};
    Vector2f max{};
    HeightParam heightParam{};
};

/// Finds the labels of its policy that lie in the view, and orders them. They are not owned, and
/// may be used during the frame only.
class ILabelCollector : public virtual base::object::IObject {
public:
    /// Projects the labels and appends those within the bounds.
    virtual void collect(std::span<ILabel* const> labels, const CollectorParam& param) = 0;
    /// The same in two steps: each label as it is handed to a policy that is shown, and then all
    /// of them, which finishes what collect() does besides.
    virtual void collectOne(ILabel& label, const CollectorParam& param) = 0;
    virtual void finishCollecting(std::span<ILabel* const> labels) = 0;
    virtual void sort() = 0;
    [[nodiscard]] virtual std::vector<ILabel*>& getLabels() = 0;
    /// Moves the other's collected labels to the end of this one's, to be sorted with them.
    virtual void absorb(ILabelCollector& other) = 0;
    virtual void clear() = 0;
};

}  // namespace zarvo::geometry::label::policy::collection
