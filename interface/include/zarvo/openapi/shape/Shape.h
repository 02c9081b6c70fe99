#pragma once
#pragma GCC visibility push(default)

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/openapi/shape/ShapeLink.h"
#include "zarvo/openapi/shape/ShapeOptions.h"
#include "zarvo/openapi/shape/ShapeTypes.h"

namespace zarvo::openapi {

/// Polygons or polylines on the map, which a ShapeLayer or the DimScreen makes and holds. A new
/// shape is hidden. Once it, its layer or its view has been removed, its calls are refused with a
/// warning, and it reads as false, 0 or no place.
/// ViewBase gives the rules on threads and timing.
class Shape {
public:
    /// Where shapes belong: the link down to their layer or the dim screen, and the layer's ID.
    /// The shapes that a registry holds share one, so that cutting its link cuts them all.
    struct Home {
        ShapeLink link;
        std::optional<std::string> layerID;
    };

    /// What its maker hands a new shape.
    struct Identity {
        std::shared_ptr<Home> home;
        std::string shapeID;
    };

    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    virtual ~Shape() = default;

    [[nodiscard]] const std::string& shapeID() const { return _shapeID; }
    /// Absent for a cut-out of the dim screen.
    [[nodiscard]] const std::optional<std::string>& layerID() const { return _home->layerID; }
    [[nodiscard]] virtual ShapeType shapeType() const = 0;

    void show();
    void hide();
    [[nodiscard]] bool isShow() const;

    /// In radians, counter-clockwise, about the shape's position or else the centre of its extent.
    /// It reads back between -π and π.
    [[nodiscard]] double orientation() const;
    void setOrientation(double radians);

    /// For the host's own use.
    [[nodiscard]] const std::any& userObject() const { return _userObject; }
    void setUserObject(std::any object) { _userObject = std::move(object); }

    [[nodiscard]] const ShapeLink& link() const { return _home->link; }

protected:
    explicit Shape(Identity identity)
        : _home(std::move(identity.home)), _shapeID(std::move(identity.shapeID)) {}

    [[nodiscard]] MapPoint _position() const;
    void _setPosition(const MapPoint& position);

private:
    friend class ShapeRegistry;

    std::shared_ptr<Home> _home;
    std::string _shapeID;
    std::any _userObject;
};

/// A shape that is made from `O` and consists of `Geometry`.
template <class O, class Geometry, ShapeType Type>
class BasicShape : public Shape {
public:
    using Options = O;
    static constexpr ShapeType kType = Type;

    BasicShape(Identity identity, const Options&) : Shape(std::move(identity)) {}

    [[nodiscard]] ShapeType shapeType() const final { return Type; }

    /// The old look stays until the new one is ready.
    void changeStyleAndData(const std::string& styleID, const std::vector<Geometry>& geometry);
};

/// A shape of offsets, which can be moved as a whole.
template <class Options, class Geometry, ShapeType Type>
class MovableShape final : public BasicShape<Options, Geometry, Type> {
public:
    MovableShape(Shape::Identity identity, const Options& options)
        : MovableShape::BasicShape(std::move(identity), options),
          _basePosition(options.basePosition) {}

    /// Where it was made.
    [[nodiscard]] const MapPoint& basePosition() const { return _basePosition; }

    /// Where it is.
    [[nodiscard]] MapPoint position() const { return this->_position(); }
    void setPosition(const MapPoint& position) { this->_setPosition(position); }

private:
    MapPoint _basePosition;
};

using PolygonShape = MovableShape<PolygonShapeOptions, Polygon, ShapeType::polygon>;
using PolylineShape = MovableShape<PolylineShapeOptions, Polyline, ShapeType::polyline>;
using MapPolygonShape = BasicShape<MapPolygonShapeOptions, MapPolygon, ShapeType::polygon>;
using MapPolylineShape = BasicShape<MapPolylineShapeOptions, MapPolyline, ShapeType::polyline>;

}  // namespace zarvo::openapi

#pragma GCC visibility pop
