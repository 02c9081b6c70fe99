/*
 * Adds polyline labels and background building to the base class, which brings the policy and the
 * table of point labels. The group owns its labels through shared pointers, so one that a host
 * still holds outlives its removal from the table. Lookups that fail answer a placeholder instead
 * of null.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/AsyncApiObjectInitializer.h"
#include "zarvo/app/api/label/LabelGroupBase.h"
#include "zarvo/app/api/label/LabelGroupData.h"

namespace zarvo::app::api::label {

class PolylineLabel;

/// A group that offers all its point and polyline labels in every frame.
class LabelGroup final : public LabelGroupBase<ILabelGroup> {
public:
    LabelGroup(IAppEngine* engine, view::IRenderView* view, const LabelGroupData& data);

    std::shared_ptr<IPointLabel> addLabel(PointLabelData data, Callback callback) override;
    // Leaves out an id that a polyline label holds, so the result may be shorter than the list.
    std::vector<std::shared_ptr<IPointLabel>> addLabels(std::vector<PointLabelData> datas,
                                                        Callback callback) override;
    std::shared_ptr<IPointLabel> getLabel(const std::string& id) const override;
    void removeLabel(const std::string& id, Callback callback) override;
    void removeLabels(const std::vector<std::string>& ids, Callback callback) override;

    std::shared_ptr<IPolylineLabel> addPolylineLabel(PolylineLabelData data,
                                                     Callback callback) override;
    std::shared_ptr<IPolylineLabel> getPolylineLabel(const std::string& id) const override;
    void removePolylineLabel(const std::string& id, Callback callback) override;
    void removePolylineLabels(const std::vector<std::string>& ids, Callback callback) override;
    void showAllPolylineLabels() override;
    void hideAllPolylineLabels() override;

    // The base class also calls this on release, while the policy still exists.
    void clearAllLabels() override;

private:
    // Called by the base class, and only while the group is enabled and visible.
    void _extractLabels(geometry::label::policy::ILabelPolicy& policy, int level) override;

    /// Warns if the id is taken, with a warning that takes the id.
    [[nodiscard]] bool _checkIdIsFree(const std::string& id, const char* duplicateWarning) const;

    // Holds labels from the moment they are added, built or not. No id may be in here and in
    // _labels at once.
    std::map<std::string, std::shared_ptr<PolylineLabel>> _polylineLabels;
    std::shared_ptr<PolylineLabel> _polylinePlaceholder;
    AsyncApiObjectInitializer _initializer;
};

}  // namespace zarvo::app::api::label
