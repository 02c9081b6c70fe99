/*
 * Joins a line and a rendered style into one label, and keeps a second label ready to show the
 * same look while this one leaves. The line sets the anchor's position; a style result fills the
 * icon part with strips and cells, while the text part takes only a transition from it. Each
 * binding also refreshes the second label, which is moved into place when it is asked for.
 */
#include "zarvo/geometry/label/polyline/PolylineLabel.h"

#include "zarvo/geometry/label/LabelRevision.h"

namespace zarvo::geometry::label {

PolylineLabel::PolylineLabel(const view::IRenderView& view) : LabelBase(view) {
    _icon.getChunk()->setLabel(this);
    _text.getChunk()->setLabel(this);
}

void PolylineLabel::makeLine(std::span<const Vector4d> points) {
    LabelRevision::Bump();
    _anchor.position3d = _icon.makeLine(points);
    _anchor.position = _anchor.position3d.xy();
    _anchor.height = _anchor.terrainHeight = 0.0f;
}

void PolylineLabel::bindStyleResult(const PolylineLabelStyleResult& result) {
    LabelRevision::Bump();
    _anchor.setStyleScale(result.scale);
    _icon.setImage(result.image);
    _icon.setVImage(result.vImage);
    _icon.setLabelChunk(result.hChunks, result.vChunks);
    _icon.setOverlapSums(result.hOverlapSum, result.vOverlapSum);
    _icon.setTransition(result.iconTransition);
    _text.setTransition(result.iconTransition);

    // The stand-in that shows this look while the label leaves.
    if (!_transitionLabel) _transitionLabel = std::make_shared<PolylineLabel>(*_anchor.view);
    _transitionLabel->_icon.copyFrom(_icon);
    _transitionLabel->_anchor.scale = _anchor.scale;
}

void PolylineLabel::setData(const LabelData& data) {
    LabelBase::setData(data);
    _icon.setDimmed(data.dimmed);
}

void PolylineLabel::reset() {
    LabelBase::reset();
    _icon.reset();
    _text.reset();
}

bool PolylineLabel::isInViewBound(const Vector2f& min, const Vector2f& max) const {
    const Vector2f& halfSize = _icon.getCenter();
    return min < _anchor.screenPosition + halfSize && _anchor.screenPosition - halfSize < max;
}

/// Moves the stand-in to where the label is now.
std::shared_ptr<ILabel> PolylineLabel::getTransitionLabel() {
    // Later calls return the same object, so a holder from an earlier call sees it move too.
    if (!_transitionLabel) return nullptr;

    LabelAnchor& anchor = _transitionLabel->_anchor;
    anchor.position = _anchor.position;
    anchor.height = _anchor.height;
    anchor.terrainHeight = _anchor.terrainHeight;
    anchor.screenPosition = _anchor.screenPosition;
    _transitionLabel->LabelBase::setEntrance(isEntrance());
    return _transitionLabel;
}

}  // namespace zarvo::geometry::label
