/*
 * Stands in for a label policy and records ids, so that a test can check which labels reached it
 * and by which route. Labels that arrive as a span of shared pointers go to `added`, and exiting
 * ones go to `exited`. `name` and `valid` are set by the test and returned unchanged. The private
 * overrides either do nothing or, where a result is due, call `test::notStubbed()`.
 */
#pragma once

#include <string>
#include <vector>

#include "tests/support/NotStubbed.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"

namespace zarvo::geometry::label::policy {

/// A policy that only notes the ids of the labels it is handed.
class StubLabelPolicy final : public base::object::ObjectBase<ILabelPolicy> {
public:
    std::string name;
    bool valid = true;
    // Ids in the order of arrival, with repeats kept. Nothing in the stub empties this list or
    // `exited`, not even `reset` or `clearAllLabels`.
    std::vector<std::string> added;
    std::vector<std::string> exited;

    void addLabels(std::span<const std::shared_ptr<ILabel>> labels) override {
        for (const auto& label : labels) {
            // Copies the id, so the record stays readable after the label is gone. Entries must
            // not be null.
            added.push_back(label->getData().id);
        }
    }
    void addExitLabel(ILabel& label) override { exited.push_back(label.getData().id); }
    const std::string& getName() const override { return name; }
    bool isValid() const override { return valid; }

private:
    void enable() override {}
    void disable() override {}
    void release() override {}
    void reset() override {}
    // Not recorded: a label handed over singly does not show up in `added`.
    void addLabel(const std::shared_ptr<ILabel>&) override {}
    // Raw pointers are not recorded either, unlike the shared pointers of the public overload.
    void addLabels(std::span<ILabel* const>) override {}
    void removeLabel(const std::shared_ptr<ILabel>&) override {}
    void clearAllLabels() override {}
    void collect(const collection::CollectorParam&) override {}
    const std::shared_ptr<collection::ILabelCollector>& getCollector() const override {
        test::notStubbed();
    }
    void deploy() override {}
    std::uint32_t getLength() const override { test::notStubbed(); }
    bool extractVisibleLabels(ILabelShapeDataComponent&, float) override { test::notStubbed(); }
    bool extractVisibleLabels(ShapeDataComponents&, float) override { test::notStubbed(); }
    void addExitIcon(ILabel&) override {}
    void addExitText(ILabel&, style::LayoutType) override {}
    void clearTransitionLabels() override {}
    void setReferenceData(const ReferenceData&) override {}
    const PolicyData& getPolicyData() const override { test::notStubbed(); }
    void setPolicyData(const PolicyData&) override {}
    void setZOrder(std::int32_t) override {}
    bool getVisible() const override { test::notStubbed(); }
    void setVisible(bool) override {}
    bool getVisibleText() const override { test::notStubbed(); }
    void setVisibleText(bool) override {}
};

}  // namespace zarvo::geometry::label::policy
