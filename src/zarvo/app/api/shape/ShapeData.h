#pragma once

// What shapes are made from. Each record has two forms: with float points, which are offsets from
// the shape's position, and ("Map") with double points, which are places. Both are EPSG:3857
// metres.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/shape/style/ShapeStyle.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api::shape {

template <class T>
using Points = std::vector<math::algebra::Vector2T<T, T>>;

template <class T>
struct PolylinePointsDataT {
    Points<T> line{};
    std::uint32_t styleIndex = 0;
    /// Which ends get caps: 1 the start, 2 the end, 3 both, anything else neither.
    std::uint16_t capEnds = 3;
};

template <class T>
struct PolygonPointsDataT {
    Points<T> exteriorRing{};
    std::vector<Points<T>> holes{};
    std::uint32_t styleIndex = 0;
};

template <class T>
struct PolylineDataT {
    using Part = PolylinePointsDataT<T>;
    using Style = style::PolylineStyle;

    std::string id{};
    std::int32_t zOrder = 0;
    std::vector<Part> polylines{};
    std::shared_ptr<Style> style{};
    /// Stays zero in the map form.
    Vector3d basePosition{};
};

template <class T>
struct PolygonDataT {
    using Part = PolygonPointsDataT<T>;
    using Style = style::PolygonStyle;

    std::string id{};
    std::int32_t zOrder = 0;
    std::vector<Part> polygons{};
    std::shared_ptr<Style> style{};
    /// Stays zero in the map form.
    Vector3d basePosition{};
};

using PolylinePointsData = PolylinePointsDataT<float>;
using MapPolylinePointsData = PolylinePointsDataT<double>;
using PolygonPointsData = PolygonPointsDataT<float>;
using MapPolygonPointsData = PolygonPointsDataT<double>;

using PolylineData = PolylineDataT<float>;
using MapPolylineData = PolylineDataT<double>;
using PolygonData = PolygonDataT<float>;
using MapPolygonData = PolygonDataT<double>;

}  // namespace zarvo::app::api::shape
