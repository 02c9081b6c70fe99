#pragma once

#include "zarvo/geometry/buffer/IndexedVertices.h"
#include "zarvo/graphics/renderable/DrawnLevels.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::buffer {

/// A vertex of a building's faces, in the layout of `VertexComponentPreset::GetVMVertex`.
template <class T>
struct VectorMeshVertexT {
    /// x and y in tile units, z in world units.
    math::algebra::Vector4T<T, T> position{};
    /// The style's texel in the palette, in fixed point.
    Vector2s uv{};
    /// The unit normal times 127.
    Vector4c normal{};
};

/// A vertex of a building's outline, in the layout of `VertexComponentPreset::GetVMOVertex`.
template <class T>
struct VectorMeshEdgeVertexT {
    math::algebra::Vector4T<T, T> position{};
    Vector2s uv{};
};

static_assert(sizeof(VectorMeshVertexT<float>) == 24 && sizeof(VectorMeshEdgeVertexT<float>) == 20);

struct VectorMeshSize {
    GeometrySize faces{};
    GeometrySize edges{};

    [[nodiscard]] constexpr VectorMeshSize operator+(const VectorMeshSize& other) const {
        return {faces + other.faces, edges + other.edges};
    }

    [[nodiscard]] constexpr bool fitsOneBatch() const {
        return faces.fitsOneBatch() && edges.vertexCount <= kMaxBatchVertices &&
               edges.indexCount <= kMaxBatchVertices;
    }
};

/// The geometry of one building: its triangles and its outline's lines.
template <class T>
struct VectorMeshBufferT {
    IndexedVertices<VectorMeshVertexT<T>> faces{};
    IndexedVertices<VectorMeshEdgeVertexT<T>> edges{};
    /// Where the style gives the edges a colour of their own.
    graphics::renderable::DrawnLevels edgeLevels = graphics::renderable::kEveryLevel;

    [[nodiscard]] VectorMeshSize size() const { return {faces.size(), edges.size()}; }
    [[nodiscard]] std::size_t byteSize() const { return faces.byteSize() + edges.byteSize(); }
};

}  // namespace zarvo::geometry::buffer
