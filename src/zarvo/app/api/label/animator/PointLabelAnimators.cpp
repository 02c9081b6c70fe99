#include "zarvo/app/api/label/animator/PointLabelAnimators.h"

#include <utility>

#include "zarvo/app/api/label/IPointLabel.h"
#include "zarvo/app/api/label/ViewQueries.h"

namespace zarvo::app::api::label {

PointLabelAnimatorBase::PointLabelAnimatorBase(IAppEngine* engine, view::IRenderView* view,
                                               std::string id,
                                               const animation::InterpolationData& interpolation,
                                               bool hideAtStop)
    : AnimatorBase(engine, view, std::move(id), interpolation), _hideAtStop(hideAtStop) {}

void PointLabelAnimatorBase::addPointLabel(const std::shared_ptr<IPointLabel>& label) {
    if (!isStart()) _targets.push_back(label);
}

void PointLabelAnimatorBase::clearPointLabels() {
    if (!isStart()) _targets.clear();
}

void PointLabelAnimatorBase::_doStart() {
    for (const auto& label : _targets) {
        label->show();
    }
    _doUpdate(0.0F);
}

void PointLabelAnimatorBase::_doStop() {
    for (const auto& label : std::exchange(_targets, {})) {
        if (_hideAtStop) label->hide();
    }
}

DropAnimator::DropAnimator(IAppEngine* engine, view::IRenderView* view,
                           const DropAnimationData& data)
    : PointLabelAnimatorBase(engine, view, data.id, data.interpolation, data.hideAtStop),
      _pixelHeight(data.pixelHeight) {}

void DropAnimator::_doUpdate(float progress) {
    const double lift = (1.0F - progress) * _pixelHeight * GetDisplayScale(*_engine);
    for (const auto& label : _targets) {
        label->setDropLift(lift);
    }
}

void DropAnimator::_doStop() {
    for (const auto& label : _targets) {
        label->setDropLift(0.0);
    }
    PointLabelAnimatorBase::_doStop();
}

}  // namespace zarvo::app::api::label
