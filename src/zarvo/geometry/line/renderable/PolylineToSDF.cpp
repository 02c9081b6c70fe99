#include "zarvo/geometry/line/renderable/PolylineToSDF.h"

#include <stdexcept>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/line/processing/DfPolylineBuffering.h"
#include "zarvo/geometry/line/renderable/RouteVertexLimits.h"
#include "zarvo/geometry/style/IStyle.h"

namespace zarvo::geometry::line::renderable {
namespace {

using Buffering = processing::DfPolylineBufferingT<float>;

/// What both passes over a line of `pointCount` points may add.
buffer::GeometrySize passesSize(const TesselatedLineT<float>& line, std::size_t pointCount) {
    const auto one = Buffering::GetMaxSize(pointCount);
    return line.style && line.style->hasStroke() ? one + one : one;
}

/// 16-bit indices limit the vertices that they name, not how many of them there are.
bool fits(const buffer::GeometrySize& size) {
    return size.vertexCount <= kMaxIndexedVertices;
}

}  // namespace

void PolylineToSDF::makeVertices(const std::vector<Line>& lines, int count) {
    _vertices.clear();
    _indices.clear();
    _vertexCount = _indexCount = 0;
    if (count <= 0) return;
    if (static_cast<std::size_t>(count) > lines.size()) {
        throw std::out_of_range("more route lines than made");
    }

    // Plan what fits before buffering, since the casings of all lines come before any body.
    auto& planned = _planned;
    planned.clear();
    buffer::GeometrySize total;
    for (int i = 0; i < count; ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        if (fits(total + passesSize(line, line.points.size()))) {
            total = total + passesSize(line, line.points.size());
            planned.push_back(&line);
            continue;
        }
        std::size_t kept = line.points.size();
        while (kept >= 2 && !fits(total + passesSize(line, kept))) {
            --kept;
        }
        if (kept >= 2) {
            _cutLine.style = line.style;
            _cutLine.isStart = line.isStart;
            _cutLine.isEnd = false;
            _cutLine.points.assign(line.points.begin(),
                                   line.points.begin() + static_cast<std::ptrdiff_t>(kept));
            planned.push_back(&_cutLine);
        }
        break;
    }

    Buffering::Param param{.vertices = _vertices, .indices = _indices};
    param.lineType = processing::LineType::Stroke;
    for (const Line* line : planned) {
        if (line->style && line->style->hasStroke()) Buffering::MakeVertices(param, *line);
    }
    param.lineType = processing::LineType::Body;
    for (const Line* line : planned) {
        if (line->style) Buffering::MakeVertices(param, *line);
    }
    _vertexCount = static_cast<std::uint32_t>(_vertices.size());
    _indexCount = static_cast<std::uint32_t>(_indices.size());
}

void PolylineToSDF::fillVertices(base::container::ByteArray& vertices,
                                 base::container::ByteArray& indices) const {
    if (_vertices.empty()) return;
    vertices.writeBuffer(_vertices.data(), _vertices.size() * sizeof(_vertices.front()));
    indices.writeBuffer(_indices.data(), _indices.size() * sizeof(_indices.front()));
}

}  // namespace zarvo::geometry::line::renderable
