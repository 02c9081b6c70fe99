/*
 * Picks a reader for each chunk type of a building tile and gathers what they read in one shared
 * data object, from which the shape data is built at the end. `Coordinate` only sets how the
 * chunks read stored numbers; the gathered data is in `float` for each instantiation.
 */
#pragma once

#include "zarvo/common/Log.h"
#include "zarvo/geometry/serialization/xgm/ChunkGroupBase.h"
#include "zarvo/geometry/serialization/xgm/VectorMeshChunks.h"

namespace zarvo::geometry::serialization::xgm {

/// Reads a tile of buildings and labels into a `VectorMeshShapeData`.
template <class Coordinate>
class VectorMeshChunkGroupT final : public ChunkGroupBase {
public:
    explicit VectorMeshChunkGroupT(const ChunkOption& option)
        : ChunkGroupBase(option), _data{.stylesSet = option.stylesSet, .tileKey = option.tileKey} {}

private:
    std::unique_ptr<ISerializationChunk> _createChunk(ChunkType type) override {
        switch (type) {
            case ChunkType::ExtrudedPolygon:
                return _makeChunk<ExtrudedPolygonChunkT<Coordinate>>(_data);
            case ChunkType::PolygonMesh: return _makeChunk<PolygonMeshChunkT<Coordinate>>(_data);
            case ChunkType::Label: return _makeLabelChunk<Coordinate>(_data.labels);
            default: break;
        }
        common::log2Error(common::kCoreTag, "Not supported");
        return nullptr;
    }

    // Needs the chunks to have been read first, as it builds from what they left in `_data`.
    std::shared_ptr<IShapeData> _buildShapeData() override {
        return builder::VectorMeshDataBuilder<float>::BuildVectorMeshData(_data);
    }

    builder::VectorMeshDataT<float> _data;
};

}  // namespace zarvo::geometry::serialization::xgm
