/*
 * Converts polygons, polylines, their style sets and the circle wave animation into the engine's
 * shape records. Shapes come in two kinds: those written as offsets, which are projected to floats
 * and travel with a base position, and those written as map places, which are projected to doubles
 * and need none. Overloads chosen by point type keep the two apart, while one generic helper does
 * the walking over lists. Style sets and waves share one level clamp, so the caller must pass the
 * engine's highest level.
 */
#include "bridge/convert/ShapeDataConverter.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "interface/records/Amounts.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::bridge {
namespace {

using namespace app::api::shape;

// Keeps the count and order of the items, which style indexes depend on.
template <class Item, class Convert>
auto convertEach(const std::vector<Item>& items, Convert convert) {
    // The call inside decltype is never run; it only gives the element type, so an empty list is
    // fine here.
    std::vector<decltype(convert(items.front()))> converted;
    converted.reserve(items.size());
    std::ranges::transform(items, std::back_inserter(converted), convert);
    return converted;
}

// Places stay in doubles because their coordinates reach millions of metres: near 10,000,000
// neighbouring floats are a whole metre apart.
Points<double> project(const std::vector<openapi::MapPoint>& places) {
    return ZVCoordConverter::to3857(places);
}

/// Offsets are written in degrees, like places.
Points<float> project(const std::vector<openapi::CGPoint>& offsets) {
    return convertEach(offsets, [](openapi::CGPoint offset) {
        // The offset goes through the same projection as a place, so an offset of 0.001 degrees
        // along the equator becomes about 111 metres, small enough for a float to hold finely.
        const Vector2d metres =
            ZVCoordConverter::to3857(openapi::GeoCoordinate{offset.x, offset.y});
        return Vector2f(static_cast<float>(metres.x), static_cast<float>(metres.y));
    });
}

/// An index past what 32 bits hold names no style, as one just past the last does.
std::uint32_t styleIndexOf(std::uint64_t index) {
    return openapi::amounts::Held<std::uint32_t>(index);
}

// The caller must name T, since it cannot be deduced, while Point follows from the argument. For
// the same reason the calls on a ring inside cannot pick this template and go to the point
// overloads above: offsets give floats and map places give doubles, so T has to agree with Point.
template <class T, class Point>
std::vector<PolygonPointsDataT<T>> project(const std::vector<openapi::BasicPolygon<Point>>& all) {
    return convertEach(all, [](const auto& polygon) {
        return PolygonPointsDataT<T>{
            .exteriorRing = project(polygon.exteriorRing),
            .holes = convertEach(polygon.holes, [](const auto& hole) { return project(hole); }),
            .styleIndex = styleIndexOf(polygon.styleIndex)};
    });
}

// Follows the polygon version, with a single line in place of the rings.
template <class T, class Point>
std::vector<PolylinePointsDataT<T>> project(const std::vector<openapi::BasicPolyline<Point>>& all) {
    return convertEach(all, [](const auto& polyline) {
        return PolylinePointsDataT<T>{.line = project(polyline.line),
                                      .styleIndex = styleIndexOf(polyline.styleIndex)};
    });
}

/// The level within the engine's table: a level below 0 would become four billion levels, and
/// one past the last never applies.
int clampLevel(std::int64_t level, int maxLevel) {
    // With a highest level of 21, level -1 becomes 0 and level 50 becomes 22. A negative maximum
    // is taken as 0, so the upper bound is at least 1 and never falls below the lower one.
    return static_cast<int>(std::clamp<std::int64_t>(level, 0, std::max(maxLevel, 0) + 1));
}

// This overload and the next must stand before stylesOf. Its call depends on the entry's type, and
// argument-dependent lookup would search the namespace of the host records, not this one.
style::PolygonUnitStyleData lookOf(const openapi::PerLevelPolygonStyle& entry) {
    return {.bodyColor = uiColorToNative(entry.color),
            .strokeWidth = static_cast<float>(entry.strokeWidth),
            .strokeColor = uiColorToNative(entry.strokeColor)};
}

style::PolylineUnitStyleData lookOf(const openapi::PerLevelPolylineStyle& entry) {
    return {.bodyWidth = static_cast<float>(entry.bodyWidth),
            .bodyColor = uiColorToNative(entry.bodyColor),
            .strokeWidth = static_cast<float>(entry.strokeWidth),
            .strokeColor = uiColorToNative(entry.strokeColor)};
}

// Serves both kinds of style set: the outer pass goes over styles, the inner over each style's
// levels, and the overload of lookOf decides the element type. A style without levels still yields
// an empty list, so the styles after it keep their index.
auto stylesOf(const auto& styleSet, int maxLevel) {
    return convertEach(styleSet.styles, [&](const auto& hostStyle) {
        return convertEach(hostStyle.styles, [&](const auto& entry) {
            return style::PerLevelData<decltype(lookOf(entry))>{
                static_cast<std::uint32_t>(clampLevel(entry.level, maxLevel)), lookOf(entry)};
        });
    });
}

/// The engine orders shapes by 32-bit numbers; a wider one stands at the nearer end.
std::int32_t heldOrder(std::int64_t zOrder) {
    return openapi::amounts::Held<std::int32_t>(zOrder);
}

}  // namespace

// The points are offsets in metres, so they mean nothing without the base position, which is
// converted apart from them.
PolygonData ShapeDataConverter::getShapeData(const openapi::PolygonShapeOptions& options,
                                             const std::string& shapeID) {
    return {.id = shapeID,
            .zOrder = heldOrder(options.zOrder),
            .polygons = getPointsData(options.polygons),
            .basePosition = ZVCoordConverter::toWorld(options.basePosition)};
}

// Map places are absolute, so no base position is set.
MapPolygonData ShapeDataConverter::getShapeData(const openapi::MapPolygonShapeOptions& options,
                                                const std::string& shapeID) {
    return {.id = shapeID,
            .zOrder = heldOrder(options.zOrder),
            .polygons = getPointsData(options.polygons)};
}

PolylineData ShapeDataConverter::getShapeData(const openapi::PolylineShapeOptions& options,
                                              const std::string& shapeID) {
    return {.id = shapeID,
            .zOrder = heldOrder(options.zOrder),
            .polylines = getPointsData(options.polylines),
            .basePosition = ZVCoordConverter::toWorld(options.basePosition)};
}

MapPolylineData ShapeDataConverter::getShapeData(const openapi::MapPolylineShapeOptions& options,
                                                 const std::string& shapeID) {
    return {.id = shapeID,
            .zOrder = heldOrder(options.zOrder),
            .polylines = getPointsData(options.polylines)};
}

std::vector<PolygonPointsData> ShapeDataConverter::getPointsData(
    const std::vector<openapi::Polygon>& polygons) {
    // The float here pairs with the offset points of this polygon type; the map versions name
    // double instead.
    return project<float>(polygons);
}

std::vector<MapPolygonPointsData> ShapeDataConverter::getPointsData(
    const std::vector<openapi::MapPolygon>& polygons) {
    return project<double>(polygons);
}

std::vector<PolylinePointsData> ShapeDataConverter::getPointsData(
    const std::vector<openapi::Polyline>& polylines) {
    return project<float>(polylines);
}

std::vector<MapPolylinePointsData> ShapeDataConverter::getPointsData(
    const std::vector<openapi::MapPolyline>& polylines) {
    return project<double>(polylines);
}

style::PolygonMultiStyleDatas ShapeDataConverter::getPolygonMultiStyleData(
    const openapi::PolygonStyleSet& styleSet, int maxLevel) {
    return {.id = styleSet.styleSetID, .styles = stylesOf(styleSet, maxLevel)};
}

style::PolylineMultiStyleDatas ShapeDataConverter::getPolylineMultiStyleData(
    const openapi::PolylineStyleSet& styleSet, int maxLevel) {
    // The cap type belongs to the whole set and not to a level. Its number is carried over, so
    // both enums must agree in value.
    return {.id = styleSet.styleSetID,
            .styles = stylesOf(styleSet, maxLevel),
            .capType = static_cast<style::LineCap>(styleSet.capType)};
}

animation::PerLevelCircleWaveDatas ShapeDataConverter::getCircleWaveDatas(
    const std::string& animatorID, const openapi::WaveAnimationEffect& effect, int maxLevel) {
    const auto convertWave = [&](const openapi::WaveAnimationData& wave) {
        // Initialised by position: the level, then alpha from start to end, then radius from start
        // to end.
        return animation::PerLevelCircleWaveData{
            clampLevel(wave.level, maxLevel),
            {wave.startAlpha, wave.endAlpha, wave.startRadius, wave.endRadius}};
    };
    // Binding goes by position and not by name, so the host record must keep exactly these three
    // members in this order. Swapping two of them could still compile and mix up their values.
    const auto [duration, repeat, method] = effect.interpolation;
    return {
        .id = animatorID,
        .interpolation = {.duration = duration,
                          .repeat = repeat,
                          .method = static_cast<math::interpolation::InterpolationMethod>(method)},
        .datas = convertEach(effect.datas, convertWave),
        .hideAtStop = effect.hideAtStop};
}

}  // namespace zarvo::bridge
