/*
 * Packs line and fill buffers one behind another into an open batch, and turns that batch into a
 * finished buffer set once the next buffer does not fit. Both ways of appending first make room,
 * which may close the open batch, and then share one copying step that renumbers the indices. A
 * placement names its batch by the place it has, or will get on closing, in the list of closed
 * batches. It stays good after the close, but not after finishing, which empties that list.
 */
#include "zarvo/geometry/builder/BatchPacker.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zarvo::geometry::builder {

using line::processing::LineType;

static_assert(std::is_trivially_copyable_v<buffer::DFVertexT<float>>);

template <class T>
BatchPackerT<T>::BatchPackerT(serialization::xgm::BufferSet::Layout layout)
    : _layout(std::move(layout)) {}

template <class T>
auto BatchPackerT<T>::append(const Buffer& buffer, std::optional<LineType> lineType) -> Placement {
    const buffer::GeometrySize size = buffer.size();
    _makeRoom(size);
    // A buffer's own indices count from its first vertex, hence the source offset of 0.
    return _copy(buffer.vertices.data(), buffer.indices.data(), size, 0, lineType);
}

template <class T>
auto BatchPackerT<T>::appendAgain(const Placement& placement, LineType lineType) -> Placement {
    const buffer::GeometrySize size{placement.vertexCount, placement.indexCount};
    _makeRoom(size);
    const Vertex* vertices = nullptr;
    const std::uint16_t* indices = nullptr;
    // Looked up only after making room, because that may have closed the batch the placement lies
    // in or moved the open arrays. A batch number equal to the count of closed batches means the
    // open one.
    if (placement.batch < _closed.size()) {
        const serialization::xgm::BufferSet& source = _closed[placement.batch];
        vertices =
            reinterpret_cast<const Vertex*>(source.vertices->getBegin()) + placement.firstVertex;
        indices = reinterpret_cast<const std::uint16_t*>(source.indices->getBegin()) +
                  placement.firstIndex;
    } else {
        vertices = _openVertices.data() + placement.firstVertex;
        indices = _openIndices.data() + placement.firstIndex;
    }
    return _copy(vertices, indices, size, static_cast<std::uint16_t>(placement.firstVertex),
                 lineType);
}

template <class T>
std::vector<serialization::xgm::BufferSet> BatchPackerT<T>::finish() {
    _closeBatch();
    std::vector<serialization::xgm::BufferSet> batches;
    for (serialization::xgm::BufferSet& batch : std::exchange(_closed, {})) {
        // A batch that took in only empty buffers has no vertices and is dropped.
        if (batch.vertexCount != 0) batches.push_back(std::move(batch));
    }
    return batches;
}

template <class T>
void BatchPackerT<T>::_makeRoom(const buffer::GeometrySize& size) {
    if (!size.fitsOneBatch()) throw std::length_error("a buffer is too large for one batch");
    const buffer::GeometrySize open{_openVertices.size(), _openIndices.size()};
    // Either limit alone closes the batch: with 65000 vertices open, a buffer of 600 would make
    // 65600, more than 65534, so it starts the next batch.
    if (!_hasOpenBatch || !(open + size).fitsOneBatch()) {
        _closeBatch();
        _hasOpenBatch = true;
        _openVertices.open(buffer::kMaxBatchVertices,
                           std::max(_expected.vertexCount, size.vertexCount));
        _openIndices.open(buffer::kMaxBatchIndices,
                          std::max(_expected.indexCount, size.indexCount));
    }
    _openVertices.reserve(size.vertexCount);
    _openIndices.reserve(size.indexCount);
}

template <class T>
auto BatchPackerT<T>::_copy(const Vertex* vertices, const std::uint16_t* indices,
                            const buffer::GeometrySize& size, std::uint16_t firstSourceVertex,
                            std::optional<LineType> lineType) -> Placement {
    const Placement placement{
        .batch = _closed.size(),
        .firstVertex = static_cast<std::uint32_t>(_openVertices.size()),
        .vertexCount = static_cast<std::uint32_t>(size.vertexCount),
        .firstIndex = static_cast<std::uint32_t>(_openIndices.size()),
        .indexCount = static_cast<std::uint32_t>(size.indexCount),
    };

    // The room was made before the source was found, so a source in the open batch stays where it
    // is.
    Vertex* const added = _openVertices.extend(size.vertexCount);
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
    if (size.vertexCount != 0) std::memcpy(added, vertices, size.vertexCount * sizeof(Vertex));
    if (lineType) {
        for (std::size_t i = 0; i < size.vertexCount; ++i) {
            added[i].a_flag.lineType = *lineType;
        }
    }
    // The shift wraps modulo 65536 and so can also lower an index. Vertices copied from 100 to 40
    // give 65476, and index 105 becomes 65581, which is 45 in 16 bits.
    const auto shift = static_cast<std::uint16_t>(placement.firstVertex - firstSourceVertex);
    std::transform(
        indices, indices + size.indexCount, _openIndices.extend(size.indexCount),
        [shift](std::uint16_t index) { return static_cast<std::uint16_t>(index + shift); });
    return placement;
}

template <class T>
void BatchPackerT<T>::_closeBatch() {
    if (!_hasOpenBatch) return;
    _hasOpenBatch = false;

    _closed.emplace_back(_layout, _openVertices.close(), _openIndices.close());
}

template class BatchPackerT<float>;

}  // namespace zarvo::geometry::builder
