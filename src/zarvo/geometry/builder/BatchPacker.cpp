#include "zarvo/geometry/builder/BatchPacker.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "zarvo/base/container/ByteArray.h"

namespace zarvo::geometry::builder {

using line::processing::LineType;

namespace {

/// Reserves room for `count` elements without giving up geometric growth.
template <class Element>
void reserveFor(std::vector<Element>& elements, std::size_t count) {
    if (count > elements.capacity()) elements.reserve(std::max(count, 2 * elements.capacity()));
}

}  // namespace

template <class T>
BatchPackerT<T>::BatchPackerT(serialization::xgm::BufferSet::Layout layout)
    : _layout(std::move(layout)) {}

template <class T>
auto BatchPackerT<T>::append(const Buffer& buffer, std::optional<LineType> lineType) -> Placement {
    const buffer::GeometrySize size = buffer.size();
    _makeRoom(size);
    return _copy(buffer.vertices.data(), buffer.indices.data(), size, 0, lineType);
}

template <class T>
auto BatchPackerT<T>::appendAgain(const Placement& placement, LineType lineType) -> Placement {
    const buffer::GeometrySize size{placement.vertexCount, placement.indexCount};
    _makeRoom(size);
    const Vertex* vertices = nullptr;
    const std::uint16_t* indices = nullptr;
    if (placement.batch < _closed.size()) {
        const serialization::xgm::BufferSet& source = _closed[placement.batch];
        vertices =
            reinterpret_cast<const Vertex*>(source.vertices->getBegin()) + placement.firstVertex;
        indices = reinterpret_cast<const std::uint16_t*>(source.indices->getBegin()) +
                  placement.firstIndex;
    } else {
        vertices = _open.vertices.data() + placement.firstVertex;
        indices = _open.indices.data() + placement.firstIndex;
    }
    return _copy(vertices, indices, size, static_cast<std::uint16_t>(placement.firstVertex),
                 lineType);
}

template <class T>
std::vector<serialization::xgm::BufferSet> BatchPackerT<T>::finish() {
    _closeBatch();
    std::vector<serialization::xgm::BufferSet> batches;
    for (serialization::xgm::BufferSet& batch : std::exchange(_closed, {})) {
        if (batch.vertexCount != 0) batches.push_back(std::move(batch));
    }
    return batches;
}

template <class T>
void BatchPackerT<T>::_makeRoom(const buffer::GeometrySize& size) {
    if (!size.fitsOneBatch()) throw std::length_error("a buffer is too large for one batch");
    if (!_hasOpenBatch || !(_open.size() + size).fitsOneBatch()) {
        _closeBatch();
        _hasOpenBatch = true;
    }
    // Growing now keeps a source in the open batch where it is while it is copied.
    reserveFor(_open.vertices, _open.vertices.size() + size.vertexCount);
    reserveFor(_open.indices, _open.indices.size() + size.indexCount);
}

template <class T>
auto BatchPackerT<T>::_copy(const Vertex* vertices, const std::uint16_t* indices,
                            const buffer::GeometrySize& size, std::uint16_t firstSourceVertex,
                            std::optional<LineType> lineType) -> Placement {
    const Placement placement{
        .batch = _closed.size(),
        .firstVertex = static_cast<std::uint32_t>(_open.vertices.size()),
        .vertexCount = static_cast<std::uint32_t>(size.vertexCount),
        .firstIndex = static_cast<std::uint32_t>(_open.indices.size()),
        .indexCount = static_cast<std::uint32_t>(size.indexCount),
    };

    // `_makeRoom` has made room, so a source in the open batch stays where it is.
    for (std::size_t i = 0; i < size.vertexCount; ++i) {
        Vertex& vertex = _open.vertices.emplace_back(vertices[i]);
        if (lineType) vertex.a_flag.lineType = *lineType;
    }
    const auto shift = static_cast<std::uint16_t>(placement.firstVertex - firstSourceVertex);
    for (std::size_t i = 0; i < size.indexCount; ++i) {
        _open.indices.push_back(static_cast<std::uint16_t>(indices[i] + shift));
    }
    return placement;
}

template <class T>
void BatchPackerT<T>::_closeBatch() {
    if (!_hasOpenBatch) return;
    _hasOpenBatch = false;

    serialization::xgm::BufferSet batch(_layout, static_cast<std::uint32_t>(_open.vertices.size()),
                                        static_cast<std::uint32_t>(_open.indices.size()));
    batch.vertices->writeBuffer(_open.vertices.data(), std::span(_open.vertices).size_bytes());
    batch.indices->writeBuffer(_open.indices.data(), std::span(_open.indices).size_bytes());
    _closed.push_back(std::move(batch));
    _open.vertices.clear();
    _open.indices.clear();
}

template class BatchPackerT<float>;

}  // namespace zarvo::geometry::builder
