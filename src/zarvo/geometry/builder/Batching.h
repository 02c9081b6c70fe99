#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/buffer/IndexedVertices.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"

namespace zarvo::geometry::builder {

/// Consecutive buffers that are drawn with one call, and their total size.
template <class Buffer>
struct Batch {
    std::vector<std::reference_wrapper<Buffer>> buffers{};
    decltype(std::declval<Buffer>().size()) size{};
};

/// Fills each batch as far as it goes, keeping the order. A buffer too large for a batch of its own
/// cannot be drawn and is left out.
template <class Buffer>
[[nodiscard]] std::vector<Batch<Buffer>> groupIntoBatches(std::vector<Buffer>& buffers) {
    std::vector<Batch<Buffer>> batches;
    for (Buffer& buffer : buffers) {
        const auto size = buffer.size();
        if (!size.fitsOneBatch()) continue;

        if (batches.empty() || !(batches.back().size + size).fitsOneBatch()) {
            batches.emplace_back();
        }
        Batch<Buffer>& batch = batches.back();
        batch.buffers.emplace_back(buffer);
        batch.size = batch.size + size;
    }
    return batches;
}

/// Appends `source` behind what `target` holds, renumbering its indices. Its storage is freed on
/// the way, so that the next batch can use it and a tile never lies in memory twice.
template <class Vertex>
void packInto(serialization::xgm::BufferSet& target, buffer::IndexedVertices<Vertex> source) {
    const auto base = static_cast<std::uint16_t>(target.vertices->getLength() / sizeof(Vertex));
    for (std::uint16_t& index : source.indices) {
        index += base;
    }
    target.vertices->writeBuffer(source.vertices.data(), std::span(source.vertices).size_bytes());
    target.indices->writeBuffer(source.indices.data(), std::span(source.indices).size_bytes());
}

}  // namespace zarvo::geometry::builder
