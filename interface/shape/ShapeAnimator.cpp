#include "zarvo/openapi/shape/ShapeAnimator.h"

#include "interface/shape/Sending.h"

namespace zarvo::openapi {

using bridge::ShapeProtocol;

void ShapeAnimator::start() {
    _link.send(&ShapeProtocol::startAnimator, _animatorID);
}

void ShapeAnimator::stop() {
    _link.send(&ShapeProtocol::stopAnimator, _animatorID);
}

bool ShapeAnimator::isStart() const {
    return _link.send(&ShapeProtocol::getIsStartAnimator, _animatorID);
}

void ShapeAnimator::setHideAtStop(bool hide) {
    if (std::exchange(_hideAtStop, hide) == hide) return;
    _link.send(&ShapeProtocol::setHideAtStop, hide, _animatorID);
}

void ShapeAnimator::clearAllShapes() {
    _link.send(&ShapeProtocol::clearAllShapesInAnimator, _animatorID);
}

template <class S>
void ShapeAnimator::_add(const Shapes<S>& shapes) {
    // Lines never join the dim screen, whose manager has no operation for them.
    if (S::kType == ShapeType::polyline && _link.isDimmed()) return;

    // The ID of a removed or foreign shape might name another one here.
    std::vector<bridge::ShapeAddress> addresses;
    for (const auto& shape : shapes) {
        if (shape && _link.joins(shape->link())) {
            addresses.push_back(addressOf(*shape));
        }
    }
    _link.send(ShapeOperations<typename S::Options>::animate, std::move(addresses), _animatorID);
}

template void ShapeAnimator::_add(const Shapes<PolygonShape>&);
template void ShapeAnimator::_add(const Shapes<MapPolygonShape>&);
template void ShapeAnimator::_add(const Shapes<PolylineShape>&);
template void ShapeAnimator::_add(const Shapes<MapPolylineShape>&);

}  // namespace zarvo::openapi
