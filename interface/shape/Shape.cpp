#include "zarvo/openapi/shape/Shape.h"

#include "interface/shape/Sending.h"

namespace zarvo::openapi {

using bridge::ShapeAddress;
using bridge::ShapeProtocol;

void Shape::show() {
    link().send(&ShapeProtocol::showShapes, std::vector{ShapeAddress::Of(*this)});
}

void Shape::hide() {
    link().send(&ShapeProtocol::hideShapes, std::vector{ShapeAddress::Of(*this)});
}

bool Shape::isShow() const {
    return link().send(&ShapeProtocol::getShapeIsShow, ShapeAddress::Of(*this));
}

double Shape::orientation() const {
    return link().send(&ShapeProtocol::getShapeOrientation, ShapeAddress::Of(*this));
}

void Shape::setOrientation(double radians) {
    link().send(&ShapeProtocol::setShapeOrientation, radians, ShapeAddress::Of(*this));
}

MapPoint Shape::_position() const {
    return link().send(&ShapeProtocol::getShapePosition, ShapeAddress::Of(*this));
}

void Shape::_setPosition(const MapPoint& position) {
    link().send(&ShapeProtocol::setShapePosition, position, ShapeAddress::Of(*this));
}

template <class O, class Geometry, ShapeType Type>
void BasicShape<O, Geometry, Type>::changeStyleAndData(const std::string& styleID,
                                                       const std::vector<Geometry>& geometry) {
    link().send(ShapeOperations<O>::change, styleID, geometry, ShapeAddress::Of(*this));
}

template class BasicShape<PolygonShapeOptions, Polygon, ShapeType::polygon>;
template class BasicShape<PolylineShapeOptions, Polyline, ShapeType::polyline>;
template class BasicShape<MapPolygonShapeOptions, MapPolygon, ShapeType::polygon>;
template class BasicShape<MapPolylineShapeOptions, MapPolyline, ShapeType::polyline>;

}  // namespace zarvo::openapi
