#include "zarvo/app/api/label/LabelGroupBase.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/label/PointLabel.h"
#include "zarvo/app/api/label/ViewQueries.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::label {

using geometry::label::policy::PolicyData;

namespace {

/// The view's own label layers name their policies after themselves, and a host's layer may have
/// the same name; a policy of that name would replace the other in the view's label system.
constexpr std::string_view kHostPolicyPrefix = "host:";

PolicyData geometryDataOf(PolicyData data) {
    data.id.insert(0, kHostPolicyPrefix);
    return data;
}

}  // namespace

template <class I>
LabelGroupBase<I>::LabelGroupBase(IAppEngine* engine, view::IRenderView* view,
                                  PolicyData policyData)
    : ApiObjectBase<I>(engine, view, policyData.id),
      _policyData(std::move(policyData)),
      _placeholder(std::make_shared<PointLabel>(engine, view, this,
                                                InternalPointLabelData{{}, _policyData.id})) {}

template <class I>
void LabelGroupBase<I>::_doInitialize() {
    _policy =
        geometry::factory::LabelFactory::CreatePolicy(*this->_view, geometryDataOf(_policyData));
    _policy->setVisible(true);
}

template <class I>
void LabelGroupBase<I>::_doRelease() {
    this->clearAllLabels();
    _policy.reset();
}

template <class I>
void LabelGroupBase<I>::_doEnable() {
    if (!_policy) return;
    _labelManager = this->_view->getGeometryManager()->getLabelManager();
    _labelManager->addPolicy(_policy);
}

template <class I>
void LabelGroupBase<I>::_doDisable() {
    if (_labelManager) {
        std::exchange(_labelManager, nullptr)->removePolicy(geometryDataOf(_policyData).id);
    }
}

// Before this frame's labels are offered the policy holds only those it placed in the last one,
// which lie in the view, so the labels far out of it may rest.
template <class I>
void LabelGroupBase<I>::extractVisibleLables(const geometry::label::PolicyTable&) {
    if (!this->isEnable()) return;
    _restFarLabels();
    if (isVisible()) _extractLabels(*_policy, GetCurrentLevel(*this->_view));
}

// Only labels that woke near the view can lie far from it, once the camera has moved.
template <class I>
void LabelGroupBase<I>::_restFarLabels() {
    const auto& seen = this->_view->getSceneManager()->getCamera()->getViewProjectionTransform();
    if (std::exchange(_restView, seen) == seen || _woken.empty()) return;
    std::size_t rested = 0;
    // Those that are gone, or on their way out, are let go of.
    std::erase_if(_woken, [&](const std::weak_ptr<PointLabel>& woken) {
        const auto label = woken.lock();
        if (!label || label->isResting() || !label->isEnable()) return true;
        if (!label->restIfFar()) return false;
        ++rested;
        return true;
    });
    this->_engine->returnFreedMemory(rested);
}

template <class I>
void LabelGroupBase<I>::_noteWoken(const std::shared_ptr<PointLabel>& label) {
    _woken.push_back(label);
}

template <class I>
std::shared_ptr<PointLabel> LabelGroupBase<I>::_insertLabel(PointLabelData data) {
    auto label = std::make_shared<PointLabel>(
        this->_engine, this->_view, this, InternalPointLabelData{std::move(data), this->getId()});
    _labels.emplace(label->getId(), label);
    return label;
}

template <class I>
const std::shared_ptr<PointLabel>& LabelGroupBase<I>::_findLabel(const std::string& id) const {
    const auto found = _labels.find(id);
    return found != _labels.end() ? found->second : _placeholder;
}

template <class I>
void LabelGroupBase<I>::_clearPointLabels() {
    const std::size_t count = _labels.size();
    _woken.clear();
    for (const auto& [id, label] : std::exchange(_labels, {})) {
        label->hide();
        label->release();
    }
    if (this->_engine) this->_engine->returnFreedMemory(count);
}

template <class I>
void LabelGroupBase<I>::showAllLabels() {
    if (this->_refuseReleased("showAllLabels")) return;
    for (const auto& [id, label] : _labels) {
        label->show();
    }
    this->_engine->needDrawing();
}

template <class I>
void LabelGroupBase<I>::hideAllLabels() {
    if (this->_refuseReleased("hideAllLabels")) return;
    for (const auto& [id, label] : _labels) {
        label->hide();
    }
    this->_engine->needDrawing();
}

template <class I>
void LabelGroupBase<I>::clearAllExitTransitionLabels() {
    if (!_policy) return;
    _policy->clearTransitionLabels();
    this->_engine->needDrawing();
}

template <class I>
void LabelGroupBase<I>::setVisible(bool visible) {
    if (!_policy) return;
    _policy->setVisible(visible);
    this->_engine->needDrawing();
}

template <class I>
bool LabelGroupBase<I>::isVisible() const {
    return _policy && _policy->getVisible();
}

template <class I>
void LabelGroupBase<I>::setZOrder(std::int32_t zOrder) {
    _policyData.zOrder = zOrder;
    if (!_policy) return;
    _policy->setZOrder(zOrder);
    // A policy that is added later is sorted in then.
    if (_labelManager) _labelManager->needSortingPolicy();
    this->_engine->needDrawing();
}

template <class I>
void LabelGroupBase<I>::setClickable(bool clickable) {
    _policyData.clickable = clickable;
    if (!_policy) return;
    _policy->setPolicyData(geometryDataOf(_policyData));
    this->_engine->needDrawing();
}

template class LabelGroupBase<ILabelGroup>;
template class LabelGroupBase<ILodLabelGroup>;

}  // namespace zarvo::app::api::label
