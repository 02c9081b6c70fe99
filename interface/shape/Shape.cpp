/*
 * Turns calls on a single shape into messages over its link, carrying the shape's address. The
 * calls that change something pass refusedForRemoved first and then check the values they take, so
 * a refused call sends nothing and leaves the shape as it was. The getters skip those checks and
 * hand back what the link answers. BasicShape adds the change of style and outlines for the kinds
 * instantiated at the end.
 */
#include "zarvo/openapi/shape/Shape.h"

#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Angles.h"
#include "interface/records/Places.h"
#include "interface/shape/Sending.h"
#include "interface/shape/ShapeFaults.h"
#include "interface/view/RemovedView.h"

namespace zarvo::openapi {

using bridge::ShapeProtocol;

namespace {

/// Whether the call must be refused because the shape, its layer or its view is gone; if so, it
/// has warned. A new shape may have taken the ID, and must not get the old one's calls.
bool refusedForRemoved(const Shape& shape, const char* operation) {
    return Refuses(operation, "for shape " + shape.shapeID(),
                   FaultOfRemovedItem(shape.link().view(), shape.link().goneView()),
                   "nothing is sent");
}

}  // namespace

void Shape::show() {
    if (refusedForRemoved(*this, "show")) return;
    // The operation takes a list of addresses, so a single shape goes as a list of one.
    link().send(&ShapeProtocol::showShapes, std::vector{addressOf(*this)});
}

void Shape::hide() {
    if (refusedForRemoved(*this, "hide")) return;
    link().send(&ShapeProtocol::hideShapes, std::vector{addressOf(*this)});
}

bool Shape::isShow() const {
    return link().send(&ShapeProtocol::getShapeIsShow, addressOf(*this));
}

double Shape::orientation() const {
    return link().send(&ShapeProtocol::getShapeOrientation, addressOf(*this));
}

void Shape::setOrientation(double radians) {
    // Removal is checked before the angle, so a removed shape given a bad angle warns only of its
    // removal.
    if (refusedForRemoved(*this, "setOrientation")) return;
    if (Refuses("setOrientation", "for shape " + shapeID(),
                angles::FaultOf(radians, "its orientation"), "it keeps its orientation")) {
        return;
    }
    link().send(&ShapeProtocol::setShapeOrientation, radians, addressOf(*this));
}

MapPoint Shape::_position() const {
    return link().send(&ShapeProtocol::getShapePosition, addressOf(*this));
}

void Shape::_setPosition(const MapPoint& position) {
    if (refusedForRemoved(*this, "setPosition")) return;
    // A position set here is checked with needsCoordinate true, while the base position in a
    // shape's options is checked with false.
    if (const auto fault = places::FaultOf(position, /*needsCoordinate=*/true)) {
        Logger::logWarn("setPosition refused for shape " + shapeID() + ": its position " + *fault +
                        "; the shape stays where it is");
        return;
    }
    link().send(&ShapeProtocol::setShapePosition, position, addressOf(*this));
}

template <class O, class Geometry, ShapeType Type>
void BasicShape<O, Geometry, Type>::changeStyleAndData(const std::string& styleID,
                                                       const std::vector<Geometry>& geometry) {
    if (refusedForRemoved(*this, "changeStyleAndData")) return;
    const char* kind = Type == ShapeType::polygon ? "polygon" : "polyline";
    // One bad outline refuses the whole call: with a fault in polygon 2 of 5, neither the style
    // nor the other four polygons are sent.
    if (const auto fault = FaultOfOutlines(geometry, kind)) {
        Logger::logWarn("changeStyleAndData refused for shape " + shapeID() + ": " + *fault +
                        "; the shape stays as it is");
        return;
    }
    // The options type O picks the operation, so the four kinds share this body.
    link().send(ShapeOperations<O>::change, styleID, geometry, addressOf(*this));
}

// The template's body is visible only in this file, so a new kind of shape needs its own line here
// to link.
template class BasicShape<PolygonShapeOptions, Polygon, ShapeType::polygon>;
template class BasicShape<PolylineShapeOptions, Polyline, ShapeType::polyline>;
template class BasicShape<MapPolygonShapeOptions, MapPolygon, ShapeType::polygon>;
template class BasicShape<MapPolylineShapeOptions, MapPolyline, ShapeType::polyline>;

}  // namespace zarvo::openapi
