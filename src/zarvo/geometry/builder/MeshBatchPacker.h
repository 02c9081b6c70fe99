#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/geometry/buffer/VectorMeshBuffer.h"
#include "zarvo/geometry/builder/BatchRoom.h"
#include "zarvo/geometry/builder/EdgeRuns.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"

namespace zarvo::geometry::builder {

/// Packs buildings into batches while they are being built, as `BatchPackerT` packs lines: a batch
/// holds the faces and the outlines of consecutive buildings, which go straight into the storage
/// that the batch keeps. A building joins the open batch while both its faces and its outline have
/// room there, just as `groupIntoBatches` groups a finished list. Used by one thread at a time.
template <class T>
class MeshBatchPackerT {
public:
    using Buffer = buffer::VectorMeshBufferT<T>;

    struct Batch {
        serialization::xgm::BufferSet mesh;
        serialization::xgm::BufferSet outline;
        /// Where the outline's edges show, building by building.
        std::vector<EdgeRun> edgeRuns;
    };

    MeshBatchPackerT(serialization::xgm::BufferSet::Layout meshLayout,
                     serialization::xgm::BufferSet::Layout outlineLayout);

    /// What the buildings still to be appended are expected to come to. A batch that opens takes
    /// room for that, at most a whole batch, and grows if it was too little. Until this is called,
    /// a batch takes room for a whole batch.
    void expect(const buffer::VectorMeshSize& size) { _expected = size; }

    /// Throws `std::length_error` for a buffer too large for one batch.
    void append(const Buffer& buffer);

    /// Closes the open batch and hands over every batch. The packer is then empty.
    [[nodiscard]] std::vector<Batch> finish();

private:
    template <class Vertex>
    struct OpenArrays {
        BatchRoom<Vertex> vertices;
        BatchRoom<std::uint16_t> indices;

        [[nodiscard]] buffer::GeometrySize size() const {
            return {vertices.size(), indices.size()};
        }
        void open(const buffer::GeometrySize& capacity, const buffer::GeometrySize& expected);
        /// Appends `source` behind what the batch holds, renumbering its indices.
        void append(const buffer::IndexedVertices<Vertex>& source);
    };

    void _closeBatch();

    serialization::xgm::BufferSet::Layout _meshLayout;
    serialization::xgm::BufferSet::Layout _outlineLayout;
    std::vector<Batch> _closed;
    buffer::VectorMeshSize _expected;
    bool _hasOpenBatch = false;
    std::vector<EdgeRun> _openEdgeRuns;
    OpenArrays<buffer::VectorMeshVertexT<T>> _faces;
    OpenArrays<buffer::VectorMeshEdgeVertexT<T>> _edges;
};

extern template class MeshBatchPackerT<float>;

}  // namespace zarvo::geometry::builder
