#include "zarvo/geometry/label/point/PointLabel.h"

#include "zarvo/geometry/label/transition/ILabelTransition.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label {
namespace {

/// Longer than any entrance takes.
constexpr float kWholeEntranceStep = 1.0f;

}  // namespace

PointLabel::PointLabel(const view::IRenderView& view) : LabelBase(view) {
    _icon.getChunk()->setLabel(this);
    _text.getChunk()->setLabel(this);
}

void PointLabel::bindStyleResult(const PointLabelStyleResult& result, EntranceTransition entrance) {
    _anchor.setStyleScale(result.scale);

    _icon.setImage(result.image);
    _icon.setOrigin(result.origin);
    _icon.setTransition(result.iconTransition);
    _icon.setPadding(result.padding);
    _bindText(result);

    if (entrance.icon) _startEntrance(_icon);
    if (entrance.text) _startEntrance(_text);
}

void PointLabel::_bindText(const PointLabelStyleResult& result) {
    _text.clearImages();
    _text.setTransition(result.textTransition);
    if (result.layouts.empty()) return;

    _text.setLayouts(result.layouts);
    _text.setLayout(result.layouts.front());
    _text.setPadding(result.padding);
    for (const PointTextStyleLineResult& line : result.textLines) {
        _text.addImage(line.image, line.lineSpacing);
    }
}

void PointLabel::setData(const LabelData& data) {
    LabelBase::setData(data);
    _icon.setDimmed(data.dimmed);
    _text.setDimmed(data.dimmed);
}

void PointLabel::reset() {
    LabelBase::reset();
    _icon.reset();
    _text.reset();
}

void PointLabel::updateViewScale() {
    const view::IRenderView& view = *_anchor.view;
    const auto viewHeight = static_cast<float>(view.getViewport().getRectangle().height);
    const float belowMiddle = _anchor.screenPosition.y / viewHeight - 0.5f;
    const double tilt = view.getSceneManager()->getCamera()->getTiltWeight();
    _anchor.viewScale = _anchor.scale * static_cast<float>(tilt * belowMiddle + 1.0);
}

bool PointLabel::isInViewBound(const Vector2f& min, const Vector2f& max) const {
    return min < _anchor.screenPosition && _anchor.screenPosition < max;
}

void PointLabel::setEntrance(bool entrance) {
    if (entrance == isEntrance()) return;
    LabelBase::setEntrance(entrance);
    if (!entrance) return;
    _startEntrance(_icon);
    _startEntrance(_text);
}

void PointLabel::skipEntrance() {
    _finishEntrance(_icon);
    _finishEntrance(_text);
}

void PointLabel::_startEntrance(const ILabelPart& part) {
    if (const auto* animator = part.getTransition().entrance) {
        animator->initializeLabel(*this, *this);
    }
}

void PointLabel::_finishEntrance(const ILabelPart& part) {
    if (const auto* animator = part.getTransition().entrance) {
        animator->update(*this, kWholeEntranceStep);
    }
}

// Made on demand: most labels are never shown, and one that is leaves as it last looked.
std::shared_ptr<ILabel> PointLabel::getTransitionLabel() {
    if (!_icon.getImage()) return nullptr;

    auto copy = std::make_shared<PointLabel>(*_anchor.view);
    copy->_copyFrom(*this);
    copy->_icon.copyFrom(_icon);
    copy->_text.copyFrom(_text);
    return copy;
}

}  // namespace zarvo::geometry::label
