#pragma once

#include <optional>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/label/policy/collection/ILabelCollector.h"
#include "zarvo/geometry/label/policy/deployment/ILabelDeployer.h"

namespace zarvo::geometry::label::policy {

/// Has its collector find the labels in the view and its deployer place them, and plays their
/// entrances and exits as it hands them on for drawing.
class LabelPolicy final : public base::object::ObjectBase<ILabelPolicy> {
public:
    /// Throws std::out_of_range for an unknown competition or collection type.
    LabelPolicy(const view::IRenderView& view, const PolicyData& data);
    LabelPolicy(const LabelPolicy&) = delete;

    void enable() override {}
    void disable() override { clearTransitionLabels(); }
    void release() override;

    void reset() override;
    void startFrame(const collection::CollectorParam& param) override;
    void addLabel(const std::shared_ptr<ILabel>& label) override { _add(*label); }
    void addLabels(std::span<const std::shared_ptr<ILabel>> labels) override;
    void addLabels(std::span<ILabel* const> labels) override;
    void removeLabel(const std::shared_ptr<ILabel>& label) override;
    void clearAllLabels() override;

    void collect(const collection::CollectorParam& param) override;
    const std::shared_ptr<collection::ILabelCollector>& getCollector() const override {
        return _collector;
    }
    void deploy() override;
    bool keepsDeployment() const override;
    void redeploy() override;
    void forgetDeployment() override;
    std::uint32_t getLength() const override { return _length; }
    bool extractVisibleLabels(ILabelShapeDataComponent& component, float step) override;
    bool extractVisibleLabels(ShapeDataComponents& components, float step) override;

    void addExitLabel(ILabel& label) override;
    void addExitIcon(ILabel& label) override;
    void addExitText(ILabel& label, style::LayoutType layout) override;
    void clearTransitionLabels() override;

    void setReferenceData(const ReferenceData& data) override { _reference = data; }
    const PolicyData& getPolicyData() const override { return _data; }
    void setPolicyData(const PolicyData& data) override;
    const std::string& getName() const override { return _data.id; }
    void setZOrder(std::int32_t zOrder) override {
        _data.zOrder = zOrder;
        LabelRevision::Bump();
    }

    bool getVisible() const override { return _visible; }
    void setVisible(bool visible) override;
    bool getVisibleText() const override { return _visibleText; }
    void setVisibleText(bool visible) override {
        _visibleText = visible;
        LabelRevision::Bump();
    }
    bool isValid() const override;

private:
    void _add(ILabel& label);
    void _countQuads();
    [[nodiscard]] bool _hasExits() const { return !_exitIcons.empty() || !_exitTexts.empty(); }

    // `componentFor` gives the component that is to take a part.
    bool _extractPlaced(float step, const auto& componentFor);
    bool _extractExits(float step, const auto& componentFor);

    const view::IRenderView& _view;
    PolicyData _data;
    ReferenceData _reference;
    std::shared_ptr<collection::ILabelCollector> _collector;
    std::shared_ptr<deployment::ILabelDeployer> _deployer;

    /// What the label layers handed in for this frame.
    std::vector<ILabel*> _labels;
    /// While set, each label is collected as it is handed in, within these bounds.
    std::optional<collection::CollectorParam> _collecting;
    /// Stand-ins whose icon, and those whose text, is leaving.
    std::vector<std::shared_ptr<ILabel>> _exitIcons;
    std::vector<std::shared_ptr<ILabel>> _exitTexts;

    std::uint32_t _length = 0;
    bool _visible = true;
    bool _visibleText = true;
};

}  // namespace zarvo::geometry::label::policy
