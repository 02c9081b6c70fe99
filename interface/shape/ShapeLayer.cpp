/*
 * Forwards the visibility calls of a layer to the map, each with the layer's ID and over the link
 * of the registry that holds its shapes. Nothing is cached or checked here, so visible() asks the
 * map each time and the setters send even when the value is unchanged.
 */
#include "zarvo/openapi/shape/ShapeLayer.h"

#include "interface/shape/Sending.h"

namespace zarvo::openapi {

using Protocol = bridge::MapVectorShapeManagerProtocol;

bool ShapeLayer::visible() const {
    return _shapes.link().send(&Protocol::getShapeLayerVisible, layerID());
}

void ShapeLayer::setVisible(bool visible) {
    _shapes.link().send(&Protocol::setShapeLayerVisible, visible, layerID());
}

void ShapeLayer::showAllPolygonShapes() {
    _shapes.link().send(&Protocol::showAllPolygonShapes, layerID());
}

void ShapeLayer::hideAllPolygonShapes() {
    _shapes.link().send(&Protocol::hideAllPolygonShapes, layerID());
}

void ShapeLayer::showAllPolylineShapes() {
    _shapes.link().send(&Protocol::showAllPolylineShapes, layerID());
}

void ShapeLayer::hideAllPolylineShapes() {
    _shapes.link().send(&Protocol::hideAllPolylineShapes, layerID());
}

void ShapeLayer::showAllShapes() {
    _shapes.link().send(&Protocol::showAllShapes, layerID());
}

void ShapeLayer::hideAllShapes() {
    _shapes.link().send(&Protocol::hideAllShapes, layerID());
}

}  // namespace zarvo::openapi
