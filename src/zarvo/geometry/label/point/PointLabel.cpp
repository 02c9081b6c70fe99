#include "zarvo/geometry/label/point/PointLabel.h"

#include "zarvo/geometry/label/LabelRevision.h"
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
    // The chunks are given the address of this label, and the parts are built on its anchor, so
    // both depend on the label staying where it is.
    _icon.getChunk()->setLabel(this);
    _text.getChunk()->setLabel(this);
}

void PointLabel::bindStyleResult(const PointLabelStyleResult& result, EntranceTransition entrance) {
    LabelRevision::Bump();
    _anchor.setStyleScale(result.scale);

    _icon.setOrigin(result.origin);
    // A text image wins over a plain one. Either call drops the image of the other kind, so
    // nothing of the previous look remains.
    if (result.textImage) {
        _icon.setImage(result.textImage);
    } else {
        _icon.setImage(result.image);
    }
    _icon.setTransition(result.iconTransition);
    _icon.setPadding(result.padding);
    _bindText(result);

    // Starts after both parts are bound, because the animator comes from the new transitions and
    // is handed the whole label.
    if (entrance.icon) _startEntrance(_icon);
    if (entrance.text) _startEntrance(_text);

    // A stand-in of the look before, still leaving, stays with the policy that holds it.
    _transitionLabel.reset();
    _isBound = true;
    _boundScale = _anchor.scale;
}

void PointLabel::_bindText(const PointLabelStyleResult& result) {
    // Comes before the early return, so that a result without layouts does not keep the previous
    // text images.
    _text.clearImages();
    _text.setTransition(result.textTransition);
    if (result.layouts.empty()) return;

    _text.setLayouts(result.layouts);
    _text.setLayout(result.layouts.front());
    _text.setPadding(result.padding);
    for (const PointTextStyleLineResult& line : result.textLines) {
        if (line.textImage) {
            _text.addImage(line.textImage, line.lineSpacing);
        } else {
            _text.addImage(line.image, line.lineSpacing);
        }
    }
}

void PointLabel::setData(const LabelData& data) {
    LabelBase::setData(data);
    // Each part holds its own flag, which the icon reads when it colours its vertices.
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
    // The factor is 1 at mid-height. With a tilt weight of 0.4, a label at y 600 in a view 800
    // high gets 0.4 * 0.25 + 1 = 1.1, and one at the top edge 0.8.
    LabelRevision::Set(_anchor.viewScale,
                       _anchor.scale * static_cast<float>(tilt * belowMiddle + 1.0));
}

bool PointLabel::isInViewBound(const Vector2f& min, const Vector2f& max) const {
    // Tests the anchor's point alone: a label whose image reaches into the range from outside does
    // not count.
    return min < _anchor.screenPosition && _anchor.screenPosition < max;
}

void PointLabel::setEntrance(bool entrance) {
    // Setting the same state again must not start a running entrance over.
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

/// Moves the stand-in to where the label is now, with its current layout and offset.
std::shared_ptr<ILabel> PointLabel::getTransitionLabel() {
    LabelRevision::Bump();
    if (!_isBound) return nullptr;
    if (!_transitionLabel) {
        // The stand-in that shows this look while the label leaves.
        _transitionLabel = std::make_shared<PointLabel>(*_anchor.view);
        _transitionLabel->setData(getData());
        _transitionLabel->_icon.copyFrom(_icon);
        _transitionLabel->_text.copyFrom(_text);
        _transitionLabel->_anchor.scale = _boundScale;
    }

    LabelAnchor& anchor = _transitionLabel->_anchor;
    anchor.position = _anchor.position;
    anchor.height = _anchor.height;
    anchor.terrainHeight = _anchor.terrainHeight;
    anchor.screenPosition = _anchor.screenPosition;
    _transitionLabel->LabelBase::setEntrance(isEntrance());
    _transitionLabel->_icon.setDecal(_icon.getDecal());
    // Badges come and go while the label is shown, and leave with it.
    _transitionLabel->_icon.copyDecorationsFrom(_icon);
    _transitionLabel->_text.setLayout(_text.getLayout());
    anchor.pixelOffset = _anchor.pixelOffset;
    // Until the next binding each request returns this same object, so whoever holds it from an
    // earlier request sees it move too.
    return _transitionLabel;
}

}  // namespace zarvo::geometry::label
