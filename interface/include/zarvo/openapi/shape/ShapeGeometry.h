#pragma once
#pragma GCC visibility push(default)

// The outlines of shapes, in two forms: values, copied at the call.
//
// MapPolygon and MapPolyline consist of places. Polygon and Polyline consist of offsets from their
// shape's position, each written as the longitude (x) and latitude (y) that lie as many EPSG:3857
// metres from (0, 0); Primitives makes such points. Both forms lie on the ground and zoom with it.

#include <cstdint>
#include <vector>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::openapi {

/// Its rings may wind either way and may hold 65,535 points together. The outline of a ring is
/// closed only if its last point repeats its first.
template <class Point>
struct BasicPolygon {
    std::vector<Point> exteriorRing{};
    std::vector<std::vector<Point>> holes{};
    /// Into the shape's style set. An index past the last style gives the first.
    std::uint64_t styleIndex = 0;

    [[nodiscard]] bool isValid() const { return exteriorRing.size() >= 3; }
};

template <class Point>
struct BasicPolyline {
    std::vector<Point> line{};
    /// Into the shape's style set. An index past the last style gives the first.
    std::uint64_t styleIndex = 0;

    [[nodiscard]] bool isValid() const { return line.size() >= 2; }
};

using Polygon = BasicPolygon<CGPoint>;
using Polyline = BasicPolyline<CGPoint>;
using MapPolygon = BasicPolygon<MapPoint>;
using MapPolyline = BasicPolyline<MapPoint>;

/// Ready-made outlines. Lengths are EPSG:3857 metres, which are true metres divided by the cosine
/// of the latitude. Rings come closed. Around a centre without a coordinate, or to or from an end
/// without one, the places have none either, and a shape made of them is refused. Any thread.
class Primitives {
public:
    /// Holds nothing: the outlines are made by the static functions.
    Primitives() = default;

    /// 91 offsets, starting in the north, computed in single precision.
    static std::vector<CGPoint> getCirclePoints(float radius, bool cw = true);
    /// 91 places, starting in the north. This form winds against `cw`.
    static std::vector<MapPoint> getCirclePoints(float radius, bool cw, const MapPoint& center);

    /// Five points, starting in the south-west.
    static std::vector<CGPoint> getRectanglePoints(float width, float height, bool cw = true);
    static std::vector<MapPoint> getRectanglePoints(float width, float height, bool cw,
                                                    const MapPoint& center);

    /// An arc that bulges to one side by a quarter of the distance, with a point for every 1,200
    /// metres of it. A shorter distance gives just the two ends.
    static std::vector<MapPoint> getCurvePoints(const MapPoint& startPoint,
                                                const MapPoint& endPoint, bool isLeft);
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
