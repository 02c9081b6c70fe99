#include "zarvo/geometry/builder/VectorMeshDataBuilder.h"

#include <algorithm>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/buffer/FixedPoint.h"
#include "zarvo/geometry/buffer/IndexChunking.h"
#include "zarvo/geometry/builder/Batching.h"
#include "zarvo/geometry/polygon/processing/Triangulator.h"
#include "zarvo/geometry/style/IStyle.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/graphics/buffer/VertexComponent.h"

namespace zarvo::geometry::builder {
namespace {

using buffer::IndexedVertices;
using buffer::VectorMeshBufferT;
using buffer::VectorMeshEdgeVertexT;
using buffer::VectorMeshVertexT;
using serialization::xgm::VectorMeshData;
using serialization::xgm::VectorMeshShapeData;

constexpr char kUnitNormal = 127;

/// An outline that turns by more than about 41 degrees gets a line down the wall.
constexpr float kCornerCosine = 0.75f;

/// What one segment of an outline adds at most: its wall, its roof line and one corner line.
constexpr buffer::VectorMeshSize kSegmentSize{.faces = {4, 6}, .edges = {1, 4}};

template <class T>
Vector4c toByteNormal(const math::algebra::Vector3T<T, T>& normal) {
    const auto toByte = [](T value) { return math::saturatingCast<char>(value * kUnitNormal); };
    return {toByte(normal.x), toByte(normal.y), toByte(normal.z), 0};
}

template <class Vertex, class Index>
IndexedVertices<Vertex> narrowed(IndexedVertices<Vertex, Index> geometry) {
    return {std::move(geometry.vertices), {geometry.indices.begin(), geometry.indices.end()}};
}

/// Appends one building, over several buffers if it does not fit a batch.
template <class T, class Index>
void appendBuilding(std::vector<VectorMeshBufferT<T>>& out,
                    IndexedVertices<VectorMeshVertexT<T>, Index> faces,
                    IndexedVertices<VectorMeshEdgeVertexT<T>, Index> edges,
                    const style::IStyle& style) {
    const graphics::renderable::DrawnLevels edgeLevels = style.getEdgeLevels();
    if (buffer::VectorMeshSize{faces.size(), edges.size()}.fitsOneBatch()) {
        out.push_back({narrowed(std::move(faces)), narrowed(std::move(edges)), edgeLevels});
        return;
    }
    for (auto& part : buffer::splitIntoBatches(faces)) {
        out.push_back({.faces = std::move(part), .edgeLevels = edgeLevels});
    }
    for (auto& part : buffer::splitIntoBatches(edges)) {
        out.push_back({.edges = std::move(part), .edgeLevels = edgeLevels});
    }
}

/// Which rings of a footprint the tile gave the wrong way round. Walls face to the left of their
/// way, so the outer ring must run clockwise and the courtyards counter-clockwise; a ring without
/// area has no way round and is taken as it is.
class RingOrientation {
public:
    template <class Point>
    RingOrientation(const std::vector<Point>& points, std::span<const std::uint16_t> ringSizes) {
        std::size_t start = 0;
        for (const std::uint16_t size : ringSizes) {
            const std::size_t end = std::min(start + size, points.size());
            const bool outer = _ends.empty();
            const double area = signedArea(std::span(points).subspan(start, end - start));
            _ends.push_back(end);
            _backwards.push_back(outer ? area > 0 : area < 0);
            start = end;
        }
    }

    /// Whether the edge from point `from` to point `to` runs against its ring's right way. An edge
    /// between two rings, or past them, belongs to none and keeps its way.
    [[nodiscard]] bool runsBackwards(std::size_t from, std::size_t to) const {
        const auto ring = std::ranges::upper_bound(_ends, from) - _ends.begin();
        const auto last = static_cast<std::ptrdiff_t>(_ends.size());
        return ring < last && to < _ends[ring] && _backwards[ring];
    }

private:
    /// Positive for a ring that runs counter-clockwise, with y to the north; closed or not.
    template <class Point>
    static double signedArea(std::span<const Point> ring) {
        double twiceArea = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point& a = ring[i];
            const Point& b = ring[(i + 1) % ring.size()];
            twiceArea += double{a.x} * b.y - double{b.x} * a.y;
        }
        return twiceArea / 2;
    }

    std::vector<std::size_t> _ends;
    std::vector<bool> _backwards;
};

/// Raises one footprint. Vertex i and edge vertex i are the roof's corner above point i.
template <class T>
class Extrusion {
public:
    Extrusion(const ExtrudedPolygonDataT<T>& footprint, std::span<const std::uint16_t> roof)
        : _footprint(footprint),
          _uv(buffer::toFixedPoint(footprint.style->getLeftTopUv())),
          _top(footprint.base + footprint.height) {
        _reserve(roof.size());
        _addRoof(roof);
        _forEachRange(&Extrusion::_addWalls);
        _forEachRange(&Extrusion::_addCornerLines);
    }

    void appendTo(std::vector<VectorMeshBufferT<T>>& out) && {
        appendBuilding(out, std::move(_faces), std::move(_edges), *_footprint.style);
    }

private:
    using Point = math::algebra::Vector2T<T, T>;
    using Vector3 = math::algebra::Vector3T<T, T>;
    using Outline = std::span<const Point>;

    void _reserve(std::size_t roofIndexCount) {
        const std::size_t corners = _footprint.points.size();
        const std::size_t segments = countPoints(_footprint.outlineRanges);
        _faces.vertices.reserve(corners + segments * kSegmentSize.faces.vertexCount);
        _faces.indices.reserve(roofIndexCount + segments * kSegmentSize.faces.indexCount);
        _edges.vertices.reserve(corners + segments * kSegmentSize.edges.vertexCount);
        _edges.indices.reserve(segments * kSegmentSize.edges.indexCount);
    }

    void _forEachRange(void (Extrusion::*add)(Outline, std::uint32_t)) {
        for (const OutlineRange& range : _footprint.outlineRanges) {
            const Outline outline = range.of(_footprint.points);
            if (outline.size() >= 2) (this->*add)(outline, range.start);
        }
    }

    void _addRoof(std::span<const std::uint16_t> triangles) {
        _faces.indices.assign(triangles.begin(), triangles.end());
        for (const Point& point : _footprint.points) {
            _faces.vertices.push_back({{point.x, point.y, _top, 0}, _uv, {0, 0, kUnitNormal, 0}});
            _edges.vertices.push_back({{point.x, point.y, _top, 0}, _uv});
        }
    }

    void _addWalls(Outline outline, std::uint32_t start) {
        for (std::uint32_t i = 0; i + 1 < outline.size(); ++i) {
            const bool backwards = _rings.runsBackwards(start + i, start + i + 1);
            _addWall(outline[backwards ? i + 1 : i], outline[backwards ? i : i + 1]);
            _edges.indices.insert(_edges.indices.end(), {start + i, start + i + 1});
        }
    }

    /// A wall that faces to the left of the way from `from` to `to`, and winds counter-clockwise
    /// seen from there.
    void _addWall(const Point& from, const Point& to) {
        const Vector3 up = Vector3(0, 0, _top - _footprint.base).normalizedCopy();
        const Point along = (to - from).normalizedCopy();
        const Vector4c normal = toByteNormal(up.cross({along.x, along.y, 0}));

        const auto k = static_cast<std::uint32_t>(_faces.vertices.size());
        for (const Point& end : {from, to}) {
            _faces.vertices.push_back({{end.x, end.y, _footprint.base, 0}, _uv, normal});
            _faces.vertices.push_back({{end.x, end.y, _top, 0}, _uv, normal});
        }
        _faces.indices.insert(_faces.indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }

    void _addCornerLines(Outline outline, std::uint32_t start) {
        const auto last = static_cast<std::uint32_t>(outline.size() - 1);
        Point arriving = (outline[1] - outline[0]).normalizedCopy();
        for (std::uint32_t i = 1; i < last; ++i) {
            const Point leaving = (outline[i + 1] - outline[i]).normalizedCopy();
            if (arriving.dot(leaving) < kCornerCosine) _addCornerLine(start + i);
            arriving = leaving;
        }
        if (outline.back() == outline.front()) _addCornerLine(start + last);
    }

    void _addCornerLine(std::uint32_t roofCorner) {
        const Point& point = _footprint.points[roofCorner];
        const auto foot = static_cast<std::uint32_t>(_edges.vertices.size());
        _edges.vertices.push_back({{point.x, point.y, _footprint.base, 0}, _uv});
        _edges.indices.insert(_edges.indices.end(), {roofCorner, foot});
    }

    const ExtrudedPolygonDataT<T>& _footprint;
    const RingOrientation _rings{_footprint.points, _footprint.ringSizes};
    const Vector2s _uv;
    const T _top;
    // Four wall vertices per point can be more than 16 bits count.
    IndexedVertices<VectorMeshVertexT<T>, std::uint32_t> _faces;
    IndexedVertices<VectorMeshEdgeVertexT<T>, std::uint32_t> _edges;
};

/// Gives the outline a range for each stretch of edges that show at some levels, or one empty range
/// if it has none.
void drawEdges(serialization::xgm::BufferSet& outline, style::IStyles& styles,
               std::span<const EdgeRun> runs) {
    const std::vector<EdgeRun> ranges = drawRangesOf(runs);
    if (ranges.empty()) outline.drawWithPalette(styles, 0);
    for (const EdgeRun& range : ranges) {
        outline.drawWithPalette(styles, range.levels);
        auto& added = outline.renderables.back();
        added.indexOffset = static_cast<std::uint16_t>(range.indexOffset);
        added.indexLength = static_cast<std::uint16_t>(range.indexLength);
    }
}

/// Lets a pass leave out the parts of a batch that lie outside the view, where its shaders raise
/// them.
void cutIntoChunks(VectorMeshData& batch) {
    using graphics::buffer::VertexSemantic;
    using graphics::renderable::VertexReach;
    const auto cut = [](serialization::xgm::BufferSet& set, std::size_t primitiveSize) {
        const graphics::buffer::VertexAttribute& position =
            set.vertexComponent->getVertexAttribute(VertexSemantic::Position);
        // Another layout is drawn whole.
        if (position.semantic != VertexSemantic::Position || position.offset != 0 ||
            position.count != 4 || position.dataType != graphics::DataType::Float32) {
            return;
        }
        const std::size_t stride = set.vertexComponent->getVertexSize();
        const auto bytes = set.vertices->bytes();
        const auto placements = buffer::PlaceRaisedVertices(
            bytes.first(std::min(bytes.size(), stride * set.vertexCount)), stride);
        set.cutIntoChunks(static_cast<std::uint32_t>(primitiveSize), VertexReach::ScaledHeight,
                          placements);
    };
    cut(batch.mesh, buffer::kIndicesPerTriangle);
    cut(batch.outline, buffer::kIndicesPerLine);
}

/// Turns each triangle that its vertex normals say is seen from behind, so that every one winds
/// counter-clockwise seen from where they point. One whose normals say nothing keeps its way.
template <class T>
void windAlongNormals(std::vector<std::uint16_t>& indices,
                      std::span<const math::algebra::Vector4T<T, T>> vertices,
                      std::span<const Vector3c> normals) {
    using Vector3 = math::algebra::Vector3T<T, T>;
    // Drawn as the building shader places them: w is a further height above z.
    const auto at = [&](std::uint16_t i) {
        const auto& v = vertices[i];
        return Vector3(v.x, v.y, v.z + v.w);
    };
    const auto normalAt = [&](std::uint16_t i) {
        return Vector3(normals[i].x, normals[i].y, normals[i].z);
    };
    for (std::size_t k = 0; k + 2 < indices.size(); k += buffer::kIndicesPerTriangle) {
        const std::uint16_t a = indices[k], b = indices[k + 1], c = indices[k + 2];
        const Vector3 face = (at(b) - at(a)).cross(at(c) - at(a));
        if (face.dot(normalAt(a) + normalAt(b) + normalAt(c)) < 0) {
            std::swap(indices[k + 1], indices[k + 2]);
        }
    }
}

/// Leaves out an unfinished primitive, which would put every later mesh of the batch out of step.
std::vector<std::uint16_t> wholePrimitives(std::span<const std::uint16_t> indices,
                                           std::size_t primitiveSize, std::size_t vertexCount) {
    if (!indices.empty() && std::ranges::max(indices) >= vertexCount) {
        throw std::out_of_range("a mesh index names no vertex");
    }
    return {indices.begin(), indices.end() - indices.size() % primitiveSize};
}

}  // namespace

template <class T>
FillResult VectorMeshDataBuilder<T>::FillExtrudedPolygon(Buffers& out,
                                                         const ExtrudedPolygonDataT<T>& data) {
    std::vector<std::uint16_t> roof;
    if (!polygon::processing::TriangulatorT<T>::EarCut(roof, data.points, data.ringSizes)) {
        return FillResult::TooTangled;
    }
    if (roof.empty()) return FillResult::NoArea;

    Extrusion<T>(data, roof).appendTo(out);
    return FillResult::Filled;
}

template <class T>
bool VectorMeshDataBuilder<T>::FillPolygonMesh(Buffers& out, const PolygonMeshDataT<T>& data) {
    VectorMeshBufferT<T> mesh;
    mesh.faces.indices =
        wholePrimitives(data.indices, buffer::kIndicesPerTriangle, data.vertices.size());
    if (mesh.faces.indices.empty()) return false;
    if (data.normals.size() < data.vertices.size()) {
        throw std::out_of_range("a mesh vertex has no normal");
    }
    windAlongNormals<T>(mesh.faces.indices, data.vertices, data.normals);
    mesh.edges.indices =
        wholePrimitives(data.outlineIndices, buffer::kIndicesPerLine, data.outlineVertices.size());

    const Vector2s uv = buffer::toFixedPoint(data.style->getLeftTopUv());
    mesh.faces.vertices.reserve(data.vertices.size());
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        mesh.faces.vertices.push_back({data.vertices[i], uv, {data.normals.at(i), 0}});
    }
    mesh.edges.vertices.reserve(data.outlineVertices.size());
    for (const auto& position : data.outlineVertices) {
        mesh.edges.vertices.push_back({position, uv});
    }

    appendBuilding(out, std::move(mesh.faces), std::move(mesh.edges), *data.style);
    return true;
}

template <class T>
std::shared_ptr<VectorMeshShapeData> VectorMeshDataBuilder<T>::BuildVectorMeshData(
    VectorMeshDataT<T>& data) {
    auto shapeData = std::make_shared<VectorMeshShapeData>();
    shapeData->tileKey = data.tileKey;
    shapeData->labels = data.labels;

    for (auto& [name, packer] : std::exchange(data.packed, {})) {
        const auto styles = data.stylesSet->getStyles(name);
        if (!styles) continue;

        auto& meshes = shapeData->meshes[name];
        for (auto& [mesh, outline, edgeRuns] : packer.finish()) {
            auto packed = std::make_shared<VectorMeshData>(std::move(mesh), std::move(outline));
            packed->styles = styles;
            packed->mesh.drawWithPalette(*styles);
            drawEdges(packed->outline, *styles, edgeRuns);
            cutIntoChunks(*packed);
            meshes.push_back(std::move(packed));
        }
    }
    for (auto& [name, buffers] : std::exchange(data.buffers, {})) {
        const auto styles = data.stylesSet->getStyles(name);
        if (!styles) continue;

        auto& meshes = shapeData->meshes[name];
        for (const auto& [members, size] : groupIntoBatches(buffers)) {
            auto packed = std::make_shared<VectorMeshData>(
                data.meshComponent, size.faces.vertexCount, size.faces.indexCount,
                data.outlineComponent, size.edges.vertexCount, size.edges.indexCount);
            std::vector<EdgeRun> edgeRuns;
            for (VectorMeshBufferT<T>& buffer : members) {
                appendEdgeRun(edgeRuns, static_cast<std::uint32_t>(buffer.edges.indices.size()),
                              buffer.edgeLevels);
                packInto(packed->mesh, std::move(buffer.faces));
                packInto(packed->outline, std::move(buffer.edges));
            }
            packed->styles = styles;
            packed->mesh.drawWithPalette(*styles);
            drawEdges(packed->outline, *styles, edgeRuns);
            cutIntoChunks(*packed);
            meshes.push_back(std::move(packed));
        }
    }
    return shapeData;
}

template <class T>
std::size_t VectorMeshDataBuilder<T>::GetMaxOutlineBytes(const ExtrudedPolygonDataT<T>& data) {
    const auto& [faces, edges] = kSegmentSize;
    return countPoints(data.outlineRanges) *
           (faces.vertexCount * sizeof(VectorMeshVertexT<T>) +
            edges.vertexCount * sizeof(VectorMeshEdgeVertexT<T>) +
            (faces.indexCount + edges.indexCount) * sizeof(std::uint16_t));
}

template class VectorMeshDataBuilder<float>;

}  // namespace zarvo::geometry::builder
