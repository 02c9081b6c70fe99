/*
 * Packs the faces and the outline of each building into two pairs of open arrays that close
 * together, so a finished batch's mesh and outline hold the same buildings. Appending checks the
 * size, opens a new batch if either part lacks room, copies both parts and records at which levels
 * the building's edges show. Finishing closes what is open and hands the batches over in the order
 * they were filled.
 */
#include "zarvo/geometry/builder/MeshBatchPacker.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zarvo::geometry::builder {

static_assert(std::is_trivially_copyable_v<buffer::VectorMeshVertexT<float>> &&
              std::is_trivially_copyable_v<buffer::VectorMeshEdgeVertexT<float>>);

/// The most that `VectorMeshSize::fitsOneBatch` lets a batch hold.
constexpr buffer::VectorMeshSize kBatchCapacity{
    .faces = {buffer::kMaxBatchVertices, buffer::kMaxBatchIndices},
    .edges = {buffer::kMaxBatchVertices, buffer::kMaxBatchVertices},
};
// Proves the index limits exact: one index more, in the faces or in the outline, no longer fits.
static_assert(kBatchCapacity.fitsOneBatch() &&
              !(kBatchCapacity + buffer::VectorMeshSize{.faces = {0, 1}}).fitsOneBatch() &&
              !(kBatchCapacity + buffer::VectorMeshSize{.edges = {0, 1}}).fitsOneBatch());

/// The room that a batch opens with for `size`, when `expected` is to come.
constexpr buffer::GeometrySize openingRoom(const buffer::GeometrySize& expected,
                                           const buffer::GeometrySize& size) {
    // Taking the larger of the two lets the first building in without growing the room, even when
    // `expected` was too low.
    return {std::max(expected.vertexCount, size.vertexCount),
            std::max(expected.indexCount, size.indexCount)};
}

template <class T>
template <class Vertex>
void MeshBatchPackerT<T>::OpenArrays<Vertex>::open(const buffer::GeometrySize& capacity,
                                                   const buffer::GeometrySize& expected) {
    vertices.open(capacity.vertexCount, expected.vertexCount);
    indices.open(capacity.indexCount, expected.indexCount);
}

template <class T>
template <class Vertex>
void MeshBatchPackerT<T>::OpenArrays<Vertex>::append(
    const buffer::IndexedVertices<Vertex>& source) {
    // Read before the array is extended: the count held so far is the number that the first new
    // vertex gets. With 10 vertices held, source index 2 becomes 12.
    const auto base = static_cast<std::uint16_t>(vertices.size());
    Vertex* const added = vertices.extend(source.vertices.size());
    if (!source.vertices.empty()) {
        std::memcpy(added, source.vertices.data(), source.vertices.size() * sizeof(Vertex));
    }
    std::ranges::transform(
        source.indices, indices.extend(source.indices.size()),
        [base](std::uint16_t index) { return static_cast<std::uint16_t>(index + base); });
}

template <class T>
MeshBatchPackerT<T>::MeshBatchPackerT(serialization::xgm::BufferSet::Layout meshLayout,
                                      serialization::xgm::BufferSet::Layout outlineLayout)
    : _meshLayout(std::move(meshLayout)),
      _outlineLayout(std::move(outlineLayout)),
      _expected(kBatchCapacity) {}

template <class T>
void MeshBatchPackerT<T>::append(const Buffer& buffer) {
    const buffer::VectorMeshSize size = buffer.size();
    // Checked before anything changes, so a throw leaves the open batch as it was.
    if (!size.fitsOneBatch()) throw std::length_error("a buffer is too large for one batch");
    const buffer::VectorMeshSize open{_faces.size(), _edges.size()};
    if (!_hasOpenBatch || !(open + size).fitsOneBatch()) {
        _closeBatch();
        _hasOpenBatch = true;
        _openEdgeRuns.clear();
        _faces.open(kBatchCapacity.faces, openingRoom(_expected.faces, size.faces));
        _edges.open(kBatchCapacity.edges, openingRoom(_expected.edges, size.edges));
    }
    _faces.append(buffer.faces);
    _edges.append(buffer.edges);
    // Recorded for every building, because a run's offset is the sum of the lengths before it;
    // leaving one out would shift all later runs. A building without edges adds no run.
    appendEdgeRun(_openEdgeRuns, static_cast<std::uint32_t>(buffer.edges.indices.size()),
                  buffer.edgeLevels);
}

template <class T>
auto MeshBatchPackerT<T>::finish() -> std::vector<Batch> {
    _closeBatch();
    return std::exchange(_closed, {});
}

template <class T>
void MeshBatchPackerT<T>::_closeBatch() {
    if (!_hasOpenBatch) return;
    _hasOpenBatch = false;

    // Each array's storage passes to the batch, cut to the bytes written.
    _closed.push_back({
        .mesh = {_meshLayout, _faces.vertices.close(), _faces.indices.close()},
        .outline = {_outlineLayout, _edges.vertices.close(), _edges.indices.close()},
        .edgeRuns = std::exchange(_openEdgeRuns, {}),
    });
}

template class MeshBatchPackerT<float>;

}  // namespace zarvo::geometry::builder
