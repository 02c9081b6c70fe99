#pragma once

#include <type_traits>

#include "bridge/protocol/ShapeProtocols.h"
#include "zarvo/openapi/shape/Shape.h"
#include "zarvo/openapi/shape/ShapeLink.h"
#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::openapi {

/// How the bridge names a shape.
inline bridge::ShapeAddress addressOf(const Shape& shape) {
    return {shape.shapeID(), shape.shapeType(), shape.layerID().value_or("")};
}

/// The bridge manager that has an operation. One that both have goes where `dimmed` says.
template <class Protocol, class Signature>
std::shared_ptr<Protocol> managerFor(Signature Protocol::*, bridge::EngineInterfaceProtocol& engine,
                                     bool dimmed) {
    if constexpr (std::is_same_v<Protocol, bridge::ShapeProtocol>) {
        if (dimmed) return engine.getManager<bridge::MapDimScreenManagerProtocol>();
        return engine.getManager<bridge::MapVectorShapeManagerProtocol>();
    } else {
        return engine.getManager<Protocol>();
    }
}

/// The bridge operations of one kind and form of shape, by its options.
template <class Options>
struct ShapeOperations;

template <>
struct ShapeOperations<PolygonShapeOptions> {
    static constexpr auto create = &bridge::ShapeProtocol::createPolygonShapes;
    static constexpr auto change = &bridge::ShapeProtocol::changePolygonStyle;
    static constexpr auto animate = &bridge::ShapeProtocol::addPolygonShapes;
};

template <>
struct ShapeOperations<MapPolygonShapeOptions> {
    static constexpr auto create = &bridge::ShapeProtocol::createMapPolygonShapes;
    static constexpr auto change = &bridge::ShapeProtocol::changeMapPolygonStyle;
    static constexpr auto animate = &bridge::ShapeProtocol::addMapPolygonShapes;
};

template <>
struct ShapeOperations<PolylineShapeOptions> {
    static constexpr auto create = &bridge::MapVectorShapeManagerProtocol::createPolylineShapes;
    static constexpr auto change = &bridge::MapVectorShapeManagerProtocol::changePolylineStyle;
    static constexpr auto animate = &bridge::MapVectorShapeManagerProtocol::addPolylineShapes;
};

template <>
struct ShapeOperations<MapPolylineShapeOptions> {
    static constexpr auto create = &bridge::MapVectorShapeManagerProtocol::createMapPolylineShapes;
    static constexpr auto change = &bridge::MapVectorShapeManagerProtocol::changeMapPolylineStyle;
    static constexpr auto animate = &bridge::MapVectorShapeManagerProtocol::addMapPolylineShapes;
};

template <class Operation, class... Arguments>
auto ShapeLink::send(Operation operation, Arguments&&... arguments) const {
    const auto view = _view.lock();
    const auto call = [&] {
        const auto manager = managerFor(operation, *view->engineInterface(), _dimmed);
        return ((*manager).*operation)(std::forward<Arguments>(arguments)..., view->viewName());
    };
    // A new view may have taken the name of a removed one, and must not get its commands.
    return view && !view->isRemoved() ? call() : decltype(call())();
}

}  // namespace zarvo::openapi
