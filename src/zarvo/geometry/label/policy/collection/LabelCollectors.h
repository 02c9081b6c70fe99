#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/policy/collection/ILabelCollector.h"
#include "zarvo/geometry/label/policy/sort/LabelSorters.h"

namespace zarvo::geometry::label::policy::collection {

/// The list of collected labels and its sorter. The policy owns the collector.
class LabelCollectorBase : public base::object::ObjectBase<ILabelCollector> {
public:
    explicit LabelCollectorBase(const ILabelPolicy& policy);

    void sort() override;
    std::vector<ILabel*>& getLabels() override { return _labels; }
    void absorb(ILabelCollector& other) override;
    void clear() override;

protected:
    [[nodiscard]] bool _isShown() const;
    void _collectIfInView(ILabel& label, const CollectorParam& param);

private:
    const ILabelPolicy& _policy;
    std::shared_ptr<sort::ILabelSorter> _sorter;
    std::vector<ILabel*> _labels;
    /// The score of each collected label, read while it was collected, if the sorter ranks by
    /// score. Labels appended to the list by other means leave it short, and unused.
    std::vector<std::int64_t> _scores;
    bool _keepsScores = false;
};

/// For the labels of tiles.
class InternalLabelCollector final : public LabelCollectorBase {
public:
    using LabelCollectorBase::LabelCollectorBase;

    void collect(std::span<ILabel* const> labels, const CollectorParam& param) override;
    void collectOne(ILabel& label, const CollectorParam& param) override;
    void finishCollecting(std::span<ILabel* const>) override {}
};

/// For the labels of map objects: it keeps them on the terrain, and has them play their entrance
/// again after the policy was hidden.
class ExternalLabelCollector final : public LabelCollectorBase {
public:
    using LabelCollectorBase::LabelCollectorBase;

    void collect(std::span<ILabel* const> labels, const CollectorParam& param) override;
    void collectOne(ILabel& label, const CollectorParam& param) override;
    void finishCollecting(std::span<ILabel* const> labels) override;

private:
    bool _entrancesReset = false;
};

class LabelCollectorFactory {
public:
    LabelCollectorFactory() = delete;

    /// Empty for an unknown collection type.
    static std::shared_ptr<ILabelCollector> CreateLabelCollector(const ILabelPolicy& policy);
};

}  // namespace zarvo::geometry::label::policy::collection
