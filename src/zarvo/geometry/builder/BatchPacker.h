#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zarvo/geometry/buffer/DFBuffer.h"
#include "zarvo/geometry/builder/BatchRoom.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"

namespace zarvo::geometry::builder {

/// Packs line and fill buffers into batches while they are being built, so that a tile's vertices
/// reach their final storage in one pass and that storage has its exact size. Buffers join the open
/// batch in order while it has room, just as `groupIntoBatches` groups a finished list. The open
/// batch is written where its batch keeps it. Used by one thread at a time.
template <class T>
class BatchPackerT {
public:
    using Buffer = buffer::DFBufferT<T>;
    using Vertex = buffer::DFVertexT<T>;

    /// Where an appended buffer lies, so that it can be appended again.
    struct Placement {
        std::size_t batch = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    explicit BatchPackerT(serialization::xgm::BufferSet::Layout layout);

    /// What the buffers still to be appended are expected to come to. A batch that opens takes room
    /// for that, at most a whole batch, and grows if it was too little. Until this is called, a
    /// batch takes room for a whole batch.
    void expect(const buffer::GeometrySize& size) { _expected = size; }

    /// Appends `buffer`, with every vertex's line type set to `lineType` if one is given. Throws
    /// `std::length_error` for a buffer too large for one batch.
    Placement append(const Buffer& buffer,
                     std::optional<line::processing::LineType> lineType = std::nullopt);
    /// Appends again what an earlier `append` placed, with every vertex's line type set to
    /// `lineType`.
    Placement appendAgain(const Placement& placement, line::processing::LineType lineType);

    /// Closes the open batch and hands over every batch that has vertices. The packer is then
    /// empty.
    [[nodiscard]] std::vector<serialization::xgm::BufferSet> finish();

private:
    /// Opens a batch unless the open one can take `size`, and makes the room, so that the open
    /// batch does not move until the next call.
    void _makeRoom(const buffer::GeometrySize& size);
    Placement _copy(const Vertex* vertices, const std::uint16_t* indices,
                    const buffer::GeometrySize& size, std::uint16_t firstSourceVertex,
                    std::optional<line::processing::LineType> lineType);
    void _closeBatch();

    serialization::xgm::BufferSet::Layout _layout;
    std::vector<serialization::xgm::BufferSet> _closed;
    buffer::GeometrySize _expected{buffer::kMaxBatchVertices, buffer::kMaxBatchIndices};
    bool _hasOpenBatch = false;
    BatchRoom<Vertex> _openVertices;
    BatchRoom<std::uint16_t> _openIndices;
};

extern template class BatchPackerT<float>;

}  // namespace zarvo::geometry::builder
