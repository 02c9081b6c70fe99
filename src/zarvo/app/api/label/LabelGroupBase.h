#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/label/IInternalGroup.h"
#include "zarvo/app/api/label/ILabelGroup.h"
#include "zarvo/geometry/label/ILabelLayer.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::app::api::label {

class PointLabel;

/// What both kinds of group share: a policy, which takes part in the view's label placement while
/// the group is enabled, and a table of point labels. I is ILabelGroup or ILodLabelGroup.
template <class I>
class LabelGroupBase : public ApiObjectBase<I>,
                       public geometry::label::ILabelLayer,
                       public IInternalGroup {
public:
    bool hasLabel(const std::string& id) const override { return _labels.contains(id); }
    void showAllLabels() override;
    void hideAllLabels() override;
    void clearAllExitTransitionLabels() override;

    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setZOrder(std::int32_t zOrder) override;
    std::int32_t getZOrder() const override { return _policyData.zOrder; }
    void setClickable(bool clickable) override;

    void extractVisibleLables(const geometry::label::PolicyTable& policies) final;
    /// The policy looks the height up in every frame.
    void updateTerrainHeight(const scene::TileKey&) final {}

    geometry::label::policy::ILabelPolicy* getInternalPolicy() const final { return _policy.get(); }
    const std::string& getGroupId() const final { return this->getId(); }

protected:
    LabelGroupBase(IAppEngine* engine, view::IRenderView* view,
                   geometry::label::policy::PolicyData policyData);

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    /// Offers this frame's labels.
    virtual void _extractLabels(geometry::label::policy::ILabelPolicy& policy, int level) = 0;

    /// Makes the label and enters it in the table. The id has to be free.
    std::shared_ptr<PointLabel> _insertLabel(PointLabelData data);
    /// The placeholder for an unknown id.
    [[nodiscard]] const std::shared_ptr<PointLabel>& _findLabel(const std::string& id) const;
    /// Lets every point label play its exit, and releases it.
    void _clearPointLabels();
    /// Keeps the label among those that may rest again.
    void _noteWoken(const std::shared_ptr<PointLabel>& label);

    std::map<std::string, std::shared_ptr<PointLabel>> _labels;

private:
    geometry::label::policy::PolicyData _policyData;
    /// Null if the policy's data were refused; the group then shows nothing.
    std::shared_ptr<geometry::label::policy::ILabelPolicy> _policy;
    /// Null unless the group is enabled.
    std::shared_ptr<geometry::label::ILabelManager> _labelManager;
    std::shared_ptr<PointLabel> _placeholder;
    /// The labels that woke, which may rest again once the camera has left them.
    std::vector<std::weak_ptr<PointLabel>> _woken;
    /// The camera's transform when they were last looked at.
    Matrix4d _restView;

    /// Lets the woken labels that the camera has left far out of the view rest.
    void _restFarLabels();
};

extern template class LabelGroupBase<ILabelGroup>;
extern template class LabelGroupBase<ILodLabelGroup>;

}  // namespace zarvo::app::api::label
