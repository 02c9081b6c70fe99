#include "zarvo/app/api/label/animator/PointLabelAnimators.h"

#include <utility>

#include "zarvo/app/api/label/IPointLabel.h"
#include "zarvo/app/api/label/ViewQueries.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/ShownPosition.h"

namespace zarvo::app::api::label {

PointLabelAnimatorBase::PointLabelAnimatorBase(IAppEngine* engine, view::IRenderView* view,
                                               std::string id,
                                               const animation::InterpolationData& interpolation,
                                               bool hideAtStop)
    : AnimatorBase(engine, view, std::move(id), interpolation), _hideAtStop(hideAtStop) {}

void PointLabelAnimatorBase::addPointLabel(const std::shared_ptr<IPointLabel>& label) {
    if (!isStart()) _targets.push_back({label, label->getPosition()});
}

void PointLabelAnimatorBase::clearPointLabels() {
    if (!isStart()) _targets.clear();
}

void PointLabelAnimatorBase::_doStart() {
    for (const Target& target : _targets) {
        target.label->show();
    }
    _doUpdate(0.0F);
}

void PointLabelAnimatorBase::_doStop() {
    for (const Target& target : std::exchange(_targets, {})) {
        if (_hideAtStop) target.label->hide();
    }
}

DropAnimator::DropAnimator(IAppEngine* engine, view::IRenderView* view,
                           const DropAnimationData& data)
    : PointLabelAnimatorBase(engine, view, data.id, data.interpolation, data.hideAtStop),
      _pixelHeight(data.pixelHeight) {}

void DropAnimator::_doUpdate(float progress) {
    const Vector2d lift(0.0, (1.0F - progress) * _pixelHeight * GetDisplayScale(*_engine));
    for (const auto& [label, place] : _targets) {
        // A label lifted above the horizon stands in the air over its place, where it is drawn.
        label->setPosition(view::GetPositionShownAt(*_view, _view->project2d(place) - lift, place));
    }
}

void DropAnimator::_doStop() {
    for (const auto& [label, place] : _targets) {
        label->setPosition(place);
    }
    PointLabelAnimatorBase::_doStop();
}

}  // namespace zarvo::app::api::label
