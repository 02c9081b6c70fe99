/*
 * Appends the pieces of a mesh to the caller's ByteWriter: placement, index runs, vertices and
 * bounding boxes. Nothing is kept between calls, so the order of calls is the order of the bytes.
 * A position of 8 bytes and texture coordinates of 4 make one vertex of 12.
 */
#include "sample/tile/MeshParts.h"

#include <algorithm>
#include <cmath>

namespace zarvo::sample {
namespace {

constexpr float kTextureOne = 16384;

// No count goes before the values, so the array's length is part of the format.
template <class Field, std::size_t Count>
void putAll(ByteWriter& out, const std::array<Field, Count>& values) {
    for (const Field value : values) {
        out.put<Field>(value);
    }
}

}  // namespace

void putPlacement(ByteWriter& out, const MeshPlacement& placement) {
    putAll(out, placement.position);
    putAll(out, placement.scale);
    putAll(out, placement.orientation);
}

void putRun(ByteWriter& out, const IndexRun& run) {
    out.put<std::uint16_t>(run.first).put<std::uint16_t>(run.count);
}

void putPosition(ByteWriter& out, const MeshVertex& vertex) {
    putAll(out, std::array<std::int16_t, 4>{vertex.x, vertex.y, vertex.z, 0});
}

void putTextureCoordinates(ByteWriter& out, const MeshVertex& vertex) {
    for (const float value : {vertex.u, vertex.v}) {
        // 0.5 becomes 8192; 2 becomes 32768, one more than the field holds, and throws. When v
        // throws, u has already been written.
        const long fixed = std::lround(value * kTextureOne);
        if (!std::in_range<std::int16_t>(fixed)) {
            throw std::out_of_range("texture coordinate does not fit its field");
        }
        out.put<std::int16_t>(static_cast<std::int16_t>(fixed));
    }
}

void putBounds(ByteWriter& out, std::span<const MeshVertex> vertices,
               std::span<const std::uint16_t> indices, const IndexRun& run) {
    std::array<float, 3> lower{};
    std::array<float, 3> upper{};
    bool isFirst = true;
    // The sum is taken as int, so 65535 + 1 does not wrap to 0.
    const std::size_t end = std::min<std::size_t>(run.first + run.count, indices.size());
    for (std::size_t i = run.first; i < end; ++i) {
        if (indices[i] >= vertices.size()) continue;
        const MeshVertex& vertex = vertices[indices[i]];
        const std::array point{float(vertex.x), float(vertex.y), float(vertex.z)};
        // The first vertex found sets both corners, so the origin does not stretch the box. With
        // none found, both stay zero.
        if (std::exchange(isFirst, false)) lower = upper = point;
        for (std::size_t axis = 0; axis < point.size(); ++axis) {
            lower[axis] = std::min(lower[axis], point[axis]);
            upper[axis] = std::max(upper[axis], point[axis]);
        }
    }
    putAll(out, lower);
    putAll(out, upper);
}

}  // namespace zarvo::sample
