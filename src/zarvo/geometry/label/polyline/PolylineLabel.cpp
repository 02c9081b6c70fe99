#include "zarvo/geometry/label/polyline/PolylineLabel.h"

namespace zarvo::geometry::label {

PolylineLabel::PolylineLabel(const view::IRenderView& view) : LabelBase(view) {
    _icon.getChunk()->setLabel(this);
    _text.getChunk()->setLabel(this);
}

void PolylineLabel::makeLine(std::span<const Vector4d> points) {
    _anchor.position3d = _icon.makeLine(points);
    _anchor.position = _anchor.position3d.xy();
    _anchor.height = _anchor.terrainHeight = 0.0f;
}

void PolylineLabel::bindStyleResult(const PolylineLabelStyleResult& result) {
    _anchor.setStyleScale(result.scale);
    _icon.setImage(result.image);
    _icon.setVImage(result.vImage);
    _icon.setLabelChunk(result.hChunks, result.vChunks);
    _icon.setOverlapSums(result.hOverlapSum, result.vOverlapSum);
    _icon.setTransition(result.iconTransition);
    _text.setTransition(result.iconTransition);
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

// Made on demand: most labels are never shown, and one that is leaves as it last looked.
std::shared_ptr<ILabel> PolylineLabel::getTransitionLabel() {
    if (!_icon.getImage()) return nullptr;

    auto copy = std::make_shared<PolylineLabel>(*_anchor.view);
    copy->_copyFrom(*this);
    copy->_icon.copyFrom(_icon);
    return copy;
}

}  // namespace zarvo::geometry::label
