/*
 * Keeps point labels and polyline labels in two tables that share one set of ids. Adding a label
 * enters it in its table at once and then hands it to the initializer, so it can be found, and its
 * id is taken, before it is built. Removing takes it out of the table first and then releases it.
 * In each frame in which the group is enabled and visible, the base class has the labels of both
 * tables offered to the policy.
 */
#include "zarvo/app/api/label/LabelGroup.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/label/PointLabel.h"
#include "zarvo/app/api/label/PolylineLabel.h"
#include "zarvo/common/LogText.h"

namespace zarvo::app::api::label {
namespace {

// Both take the identifier.
constexpr const char* kPointDuplicateWarning =
    "A point label with the same ID( %s ) already exists.";
constexpr const char* kPolylineDuplicateWarning =
    "A polyline label with the same ID( %s ) already exists.";

}  // namespace

// The polyline placeholder has an empty id and is not entered in the table, so it is never offered
// to the policy and the calls that show or hide all labels pass it by.
LabelGroup::LabelGroup(IAppEngine* engine, view::IRenderView* view, const LabelGroupData& data)
    : LabelGroupBase(engine, view, data.toGeometry()),
      _polylinePlaceholder(std::make_shared<PolylineLabel>(
          engine, view, InternalPolylineLabelData{{}, data.layerId})),
      _initializer(engine) {}

// Looks in both tables, so a polyline label's id is refused to a point label too, and the other
// way round.
bool LabelGroup::_checkIdIsFree(const std::string& id, const char* duplicateWarning) const {
    if (!_labels.contains(id) && !_polylineLabels.contains(id)) return true;
    common::log2Warn(common::kCoreTag, duplicateWarning, common::LogText(id).c_str());
    return false;
}

void LabelGroup::_extractLabels(geometry::label::policy::ILabelPolicy& policy, int level) {
    for (const auto& [id, label] : _labels) {
        // A label that answers true is remembered, so that the base class can let it rest once the
        // camera has moved far away. Polyline labels take no part in this.
        if (label->extractLabel(policy, level)) _noteWoken(label);
    }
    for (const auto& [id, label] : _polylineLabels) {
        label->extractLabel(policy, level);
    }
}

void LabelGroup::clearAllLabels() {
    if (_refuseReleased("clearAllLabels")) return;
    // Comes before the tables are emptied, so that no request under way calls back for a label
    // that is gone.
    _initializer.cancelAll();
    _clearPointLabels();
    // The member is already empty while the labels are released; the loop owns the old table until
    // it ends.
    for (const auto& [id, label] : std::exchange(_polylineLabels, {})) {
        label->hide();
        label->release();
    }
    _engine->needDrawing();
}

// Point labels

std::shared_ptr<IPointLabel> LabelGroup::addLabel(PointLabelData data, Callback callback) {
    if (_refuseReleased("addLabel")) return getLabel(data.id);
    // If a polyline label holds the id, no point label is found and the answer is the placeholder.
    if (!_checkIdIsFree(data.id, kPointDuplicateWarning)) return getLabel(data.id);
    const auto label = _insertLabel(std::move(data));
    _initializer.initializeObject(_labels, label, "add label", std::move(callback));
    return label;
}

std::vector<std::shared_ptr<IPointLabel>> LabelGroup::addLabels(std::vector<PointLabelData> datas,
                                                                Callback callback) {
    if (_refuseReleased("addLabels")) return {};
    std::vector<std::shared_ptr<IPointLabel>> result;
    std::vector<std::shared_ptr<PointLabel>> added;
    result.reserve(datas.size());
    added.reserve(datas.size());
    for (PointLabelData& data : datas) {
        // Each label is inserted before the next id is checked, so a repeat within the list is
        // caught as well. With ids a, b, a, where b is a polyline label, the result is the new
        // label a twice and nothing for b. The result can thus be shorter than the list and must
        // not be matched to it by index.
        if (_checkIdIsFree(data.id, kPointDuplicateWarning)) {
            result.push_back(added.emplace_back(_insertLabel(std::move(data))));
        } else if (hasLabel(data.id)) {
            result.push_back(getLabel(data.id));
        }
    }
    // Takes just the newly made labels; those that were there before are not initialised again.
    _initializer.initializeObjects(_labels, std::move(added), "add labels", std::move(callback));
    return result;
}

std::shared_ptr<IPointLabel> LabelGroup::getLabel(const std::string& id) const {
    return _findLabel(id);
}

void LabelGroup::removeLabel(const std::string& id, Callback callback) {
    removeLabels({id}, std::move(callback));
}

void LabelGroup::removeLabels(const std::vector<std::string>& ids, Callback callback) {
    if (_refuseReleased("removeLabels")) {
        // A caller that waits for the callback gets it from a released group too.
        if (callback) callback();
        return;
    }
    for (const std::string& id : ids) {
        // The extracted entry keeps the label alive until it is released. An unknown or repeated
        // id yields an empty entry and is passed over.
        if (const auto entry = _labels.extract(id)) {
            entry.mapped()->hide();
            entry.mapped()->release();
        }
    }
    if (_engine) _engine->returnFreedMemory(ids.size());
    // Runs within this call, when the ids are free again, so the callback may add labels under
    // them.
    if (callback) callback();
    _engine->needDrawing();
}

// Polyline labels

std::shared_ptr<IPolylineLabel> LabelGroup::addPolylineLabel(PolylineLabelData data,
                                                             Callback callback) {
    if (_refuseReleased("addPolylineLabel")) return _polylinePlaceholder;
    if (!_checkIdIsFree(data.id, kPolylineDuplicateWarning)) return getPolylineLabel(data.id);
    const auto label = std::make_shared<PolylineLabel>(
        _engine, _view, InternalPolylineLabelData{std::move(data), getId()});
    // The id is asked of the label, since data has been moved into it.
    _polylineLabels.emplace(label->getId(), label);
    _initializer.initializeObject(_polylineLabels, label, "add polyline label",
                                  std::move(callback));
    return label;
}

std::shared_ptr<IPolylineLabel> LabelGroup::getPolylineLabel(const std::string& id) const {
    const auto found = _polylineLabels.find(id);
    return found != _polylineLabels.end() ? found->second : _polylinePlaceholder;
}

void LabelGroup::removePolylineLabel(const std::string& id, Callback callback) {
    removePolylineLabels({id}, std::move(callback));
}

void LabelGroup::removePolylineLabels(const std::vector<std::string>& ids, Callback callback) {
    if (_refuseReleased("removePolylineLabels")) {
        if (callback) callback();
        return;
    }
    for (const std::string& id : ids) {
        // Looks in the polyline table alone, so the id of a point label is passed over and that
        // label stays.
        if (const auto entry = _polylineLabels.extract(id)) entry.mapped()->release();
    }
    if (callback) callback();
    _engine->needDrawing();
}

void LabelGroup::showAllPolylineLabels() {
    if (_refuseReleased("showAllPolylineLabels")) return;
    for (const auto& [id, label] : _polylineLabels) {
        label->show();
    }
    _engine->needDrawing();
}

void LabelGroup::hideAllPolylineLabels() {
    if (_refuseReleased("hideAllPolylineLabels")) return;
    for (const auto& [id, label] : _polylineLabels) {
        label->hide();
    }
    _engine->needDrawing();
}

}  // namespace zarvo::app::api::label
