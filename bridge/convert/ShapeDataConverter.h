/*
 * Declares stateless functions that copy the public interface's shape options, point lists, style
 * sets and wave effects into the engine's data types. The argument's type picks the overload, so
 * polygons, polylines and their map counterparts share two names. A shape's id comes from the
 * caller, beside the options.
 */
#pragma once

#include <string>
#include <vector>

#include "zarvo/app/api/shape/ShapeData.h"
#include "zarvo/app/api/shape/animation/ShapeAnimators.h"
#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/shape/ShapeOptions.h"
#include "zarvo/openapi/shape/ShapeStyle.h"

namespace zarvo::bridge {

/// Turns the host's shape records into the engine's. Any thread.
class ShapeDataConverter {
public:
    // Every function is static, so an object would hold nothing.
    ShapeDataConverter() = delete;

    // The style is left for the caller to look up.
    static app::api::shape::PolygonData getShapeData(const openapi::PolygonShapeOptions& options,
                                                     const std::string& shapeID);
    static app::api::shape::MapPolygonData getShapeData(
        const openapi::MapPolygonShapeOptions& options, const std::string& shapeID);
    static app::api::shape::PolylineData getShapeData(const openapi::PolylineShapeOptions& options,
                                                      const std::string& shapeID);
    static app::api::shape::MapPolylineData getShapeData(
        const openapi::MapPolylineShapeOptions& options, const std::string& shapeID);

    // The four overloads differ only in the vector's element type. A bare {} matches them all and
    // does not compile, so an empty list needs its type spelled out.
    static std::vector<app::api::shape::PolygonPointsData> getPointsData(
        const std::vector<openapi::Polygon>& polygons);
    static std::vector<app::api::shape::MapPolygonPointsData> getPointsData(
        const std::vector<openapi::MapPolygon>& polygons);
    static std::vector<app::api::shape::PolylinePointsData> getPointsData(
        const std::vector<openapi::Polyline>& polylines);
    static std::vector<app::api::shape::MapPolylinePointsData> getPointsData(
        const std::vector<openapi::MapPolyline>& polylines);

    // Levels are clamped to between 0 and `maxLevel` + 1, where an entry never applies.
    static app::api::shape::style::PolygonMultiStyleDatas getPolygonMultiStyleData(
        const openapi::PolygonStyleSet& styleSet, int maxLevel);
    // With a `maxLevel` of 20, a level of 25 becomes 21 and one of -3 becomes 0.
    static app::api::shape::style::PolylineMultiStyleDatas getPolylineMultiStyleData(
        const openapi::PolylineStyleSet& styleSet, int maxLevel);
    // Takes the animator's id apart from the effect, as shapes do.
    static app::api::shape::animation::PerLevelCircleWaveDatas getCircleWaveDatas(
        const std::string& animatorID, const openapi::WaveAnimationEffect& effect, int maxLevel);
};

}  // namespace zarvo::bridge
