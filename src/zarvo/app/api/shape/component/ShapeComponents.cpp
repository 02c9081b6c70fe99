/*
 * Turns the points and palette of a polyline or polygon record into meshes and then into a
 * drawable shape. The constructor takes what the build needs from the record. `_doInitialize`
 * picks an origin, tessellates the offsets from it and packs the buffers into `_shapeData`, which
 * `_doEnable` later turns into `_shape`. The build runs on a background thread and leaves the work
 * with the graphics device and the scene manager to `_doEnable`.
 */
#include "zarvo/app/api/shape/component/ShapeComponents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/geometry/builder/VectorDataBuilder.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/graphics/renderable/IndexChunks.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::shape::component {
namespace {

namespace builder = geometry::builder;

using Builder = builder::VectorDataBuilder<float>;
using geometry::style::IStyles;

/// Ring sizes and indices have 16 bits.
constexpr std::size_t kMaxPolygonPoints = std::numeric_limits<std::uint16_t>::max();

template <class T>
auto& partsOf(PolylineDataT<T>& data) {
    return data.polylines;
}

template <class T>
auto& partsOf(PolygonDataT<T>& data) {
    return data.polygons;
}

template <class T>
const Points<T>& outlineOf(const PolylinePointsDataT<T>& polyline) {
    return polyline.line;
}

template <class T>
const Points<T>& outlineOf(const PolygonPointsDataT<T>& polygon) {
    return polygon.exteriorRing;
}

bool isFinite(const auto& points) {
    return std::ranges::all_of(
        points, [](const auto& point) { return std::isfinite(point.x) && std::isfinite(point.y); });
}

// Only the map form gets an origin of its own, the centre of the box around its outlines: a span
// from (100, 200) to (300, 600) gives (200, 400). Float points are offsets already, so for them
// the box stays empty and the origin is zero.
template <template <class> class Part, class T>
Vector2d originOf(const std::vector<Part<T>>& parts) {
    Box2d bounds;
    if constexpr (std::is_same_v<T, double>) {
        for (const Part<T>& part : parts) {
            // One NaN or infinite coordinate could spoil the centre for every part, so such an
            // outline is left out here; `tessellate` drops it as well.
            if (!isFinite(outlineOf(part))) continue;
            for (const Vector2d& point : outlineOf(part)) {
                bounds.expand(point);
            }
        }
    }
    return bounds.isEmpty() ? Vector2d() : bounds.getCenter();
}

// Subtracts in double and narrows afterwards. Near 10,000,000 metres neighbouring floats are 1
// metre apart, while offsets from a nearby origin keep their fine digits.
void appendOffsets(Points<float>& offsets, const auto& points, const Vector2d& origin) {
    for (const auto& point : points) {
        offsets.emplace_back(static_cast<float>(point.x - origin.x),
                             static_cast<float>(point.y - origin.y));
    }
}

/// All casings come before all bodies, so that the lines of one shape merge where they meet.
template <class T>
Builder::Buffers tessellate(const std::vector<PolylinePointsDataT<T>>& polylines,
                            const IStyles& palette, const Vector2d& origin) {
    Builder::Buffers casings;
    Builder::Buffers bodies;
    for (const auto& polyline : polylines) {
        builder::PolylineDataT<float> line{.style = palette.getStyle(polyline.styleIndex),
                                           .capEnds = builder::CapEnds{polyline.capEnds}};
        appendOffsets(line.points, polyline.line, origin);
        // A missing style or a single bad point skips this line alone.
        if (line.style && isFinite(line.points)) Builder::FillPolyline(casings, bodies, line);
    }
    Builder::AppendBodies(casings, std::move(bodies));
    return casings;
}

void addRing(builder::PolygonDataT<float>& area, const auto& ring, const Vector2d& origin) {
    // A size above 65535 wraps in these casts, but then the whole polygon also exceeds
    // `kMaxPolygonPoints` and the caller drops it before the ring sizes are used. An exterior of 4
    // points with a hole of 3 gives sizes 4 and 3, and with a stroke the outline ranges {0, 4} and
    // {4, 3}.
    const auto start = static_cast<std::uint16_t>(area.points.size());
    const auto count = static_cast<std::uint16_t>(ring.size());
    area.ringSizes.push_back(count);
    if (area.style->hasStroke()) area.outlineRanges.push_back({start, count});
    appendOffsets(area.points, ring, origin);
}

template <class T>
Builder::Buffers tessellate(const std::vector<PolygonPointsDataT<T>>& polygons,
                            const IStyles& palette, const Vector2d& origin) {
    Builder::Buffers buffers;
    for (const auto& polygon : polygons) {
        builder::PolygonDataT<float> area{.style = palette.getStyle(polygon.styleIndex)};
        // Checked before `addRing`, which asks the style for its stroke.
        if (!area.style) continue;

        addRing(area, polygon.exteriorRing, origin);
        for (const auto& hole : polygon.holes) {
            addRing(area, hole, origin);
        }
        // Counts the points of the holes too. The test must come before `FillPolygon`, as 16-bit
        // sizes and indices cannot describe more.
        if (area.points.size() > kMaxPolygonPoints) {
            common::log2Warn(common::kCoreTag, "A polygon of %zu points is too large to draw.",
                             area.points.size());
        } else if (isFinite(area.points) &&
                   Builder::FillPolygon(buffers, area) == builder::FillResult::TooTangled) {
            common::log2Warn(common::kCoreTag, "A polygon of %zu points is too tangled to draw.",
                             area.points.size());
        }
    }
    return buffers;
}

/// Copies the chunks that the build made on the background thread, so that they live among the
/// shape's other objects, and lets the originals go with the rest of the build: a few of them left
/// behind would pin most of the build's memory, which is otherwise freed whole once the shape is
/// uploaded.
void renewChunks(geometry::serialization::xgm::VectorShapeData& data, IAppEngine& engine) {
    for (auto& [name, batches] : data.vectorData) {
        for (const auto& batch : batches) {
            for (auto& range : batch->bufferSet.renderables) {
                if (!range.chunks) continue;
                const auto& original = *range.chunks;
                // A range of one chunk, as most of a shape's are, needs no list beside `all`.
                auto copy = std::make_shared<graphics::renderable::IndexChunks>(
                    graphics::renderable::IndexChunks{
                        .reach = original.reach,
                        .chunks = original.chunks.size() == 1
                                      ? std::vector<graphics::renderable::IndexChunk>()
                                      : original.chunks,
                        .all = original.all,
                        .widestLines = original.widestLines});
                engine.releaseAfterUpdate(std::exchange(range.chunks, std::move(copy)));
            }
        }
    }
}

}  // namespace

void ShapeComponentsBase::_doEnable() {
    // A later enabling reuses the shape, as the first one has used up the build's data.
    if (_shape) return;
    const auto data = std::exchange(_shapeData, nullptr);
    if (!data) {
        // Without a palette there was no build. An empty shape takes its place, so that `_shape`
        // is set either way.
        _shape = scene::factory::ShapeFactory::CreateShape();
        return;
    }
    renewChunks(*data, *_engine);
    _shape = data->toShape(_view->getSceneManager().get(), _view->getGraphicsDevice(),
                           _view->getGeometryManager().get());
    // The build's bytes, made on the background thread, go with the others of this frame. The
    // palettes, which may hold textures, are let go at once.
    for (auto& [name, batches] : data->vectorData) {
        for (const auto& batch : batches) {
            batch->styles.reset();
        }
    }
    _engine->releaseAfterUpdate(data);
}

void ShapeComponentsBase::_doRelease() {
    _shapeData.reset();
    _shape.reset();
}

template <class Data>
ShapeComponents<Data>::ShapeComponents(IAppEngine* engine, view::IRenderView* view, Data data)
    : ShapeComponentsBase(engine, view, data.id), _parts(std::move(partsOf(data))) {
    // Only the parts have been moved out of the record, so its style can still be read. Without a
    // style `_palette` stays empty and nothing is built.
    if (!data.style) return;
    _palette = data.style->getStyles();
    _stylesSet = data.style->getStylesSet();
}

template <class Data>
void ShapeComponents<Data>::_doInitialize() {
    // Moved into a local, so that the source points are freed when the build ends.
    const auto parts = std::move(_parts);
    const Vector2d origin = originOf(parts);
    // Set before the palette is checked, so that a shape without a style still has its position.
    _referencePosition = {origin, 0};
    if (!_palette) return;

    builder::VectorDataT<float> data{.stylesSet = _stylesSet};
    data.buffers[_palette->getName()] = tessellate(parts, *_palette, origin);
    const auto shapeData = Builder::BuildVectorData(data);
    // The vector layer draws every shape and picks none.
    shapeData->pickable = false;
    _shapeData = shapeData;
}

// The member templates are defined here and not in the header, so each form of record that other
// code uses needs its line.
template class ShapeComponents<PolylineData>;
template class ShapeComponents<MapPolylineData>;
template class ShapeComponents<PolygonData>;
template class ShapeComponents<MapPolygonData>;

}  // namespace zarvo::app::api::shape::component
