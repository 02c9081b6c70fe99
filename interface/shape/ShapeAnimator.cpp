/*
 * Drives an animator that lives behind the link, naming it by _animatorID in each message. The one
 * piece of state kept in step here is _hideAtStop, which spares messages that would change
 * nothing. Adding shapes filters the list first, so that only shapes belonging to this animator's
 * map or screen are sent.
 */
#include "zarvo/openapi/shape/ShapeAnimator.h"

#include "interface/module/Answers.h"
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
    // std::exchange stores the new value and returns the old one, so setting true twice sends one
    // message.
    if (std::exchange(_hideAtStop, hide) == hide) return;
    _link.send(&ShapeProtocol::setHideAtStop, hide, _animatorID);
}

void ShapeAnimator::clearAllShapes() {
    _link.send(&ShapeProtocol::clearAllShapesInAnimator, _animatorID);
}

template <class S>
void ShapeAnimator::_add(const char* call, const Shapes<S>& shapes) {
    // Lines never join the dim screen, whose manager has no operation for them.
    if (S::kType == ShapeType::polyline && _link.isDimmed()) return;

    // The ID of a removed or foreign shape might name another one here.
    std::vector<bridge::ShapeAddress> addresses;
    PassedOver passedOver;
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const auto& shape = shapes[index];
        // The null test must come first, because the other branches read through the pointer. A
        // shape whose link no longer has a view is reported as removed, any other that does not
        // join as foreign.
        const auto fault =
            !shape ? std::optional<std::string>("it is null")
            : _link.joins(shape->link())
                ? std::nullopt
                : std::optional("shape " + shape->shapeID() +
                                (shape->link().view() ? " is not of this animator's map or screen"
                                                      : " or its layer has been removed"));
        // take records the fault under the shape's index and returns true when there is one, so a
        // faulty shape is skipped and the rest still go.
        if (!passedOver.take(index, fault)) addresses.push_back(addressOf(*shape));
    }
    passedOver.tell(std::string(call) + " for animator " + _animatorID, shapes.size());
    _link.send(ShapeOperations<typename S::Options>::animate, std::move(addresses), _animatorID);
}

template void ShapeAnimator::_add(const char*, const Shapes<PolygonShape>&);
template void ShapeAnimator::_add(const char*, const Shapes<MapPolygonShape>&);
template void ShapeAnimator::_add(const char*, const Shapes<PolylineShape>&);
template void ShapeAnimator::_add(const char*, const Shapes<MapPolylineShape>&);

}  // namespace zarvo::openapi
