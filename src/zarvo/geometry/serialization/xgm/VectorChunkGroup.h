/*
 * Makes the reader for each chunk type of a vector tile and gathers what the readers produce in
 * one data object. Polyline and polygon chunks work on that shared object, label chunks fill its
 * label table, and the builder turns the result into shape data. Coordinate selects only the chunk
 * readers, since the gathered lines and areas are float in each case.
 */
#pragma once

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/serialization/xgm/ChunkGroupBase.h"
#include "zarvo/geometry/serialization/xgm/VectorChunks.h"

namespace zarvo::geometry::serialization::xgm {

/// Reads a tile of lines, areas and labels into a `VectorShapeData`.
template <class Coordinate>
class VectorChunkGroupT final : public ChunkGroupBase {
public:
    explicit VectorChunkGroupT(const ChunkOption& option)
        : ChunkGroupBase(option), _data{.stylesSet = option.stylesSet, .tileKey = option.tileKey} {}

private:
    std::unique_ptr<ISerializationChunk> _createChunk(ChunkType type) override {
        switch (type) {
            case ChunkType::Polyline: return _makeChunk<PolylineChunkT<Coordinate>>(_data);
            case ChunkType::Polygon: return _makeChunk<PolygonChunkT<Coordinate>>(_data);
            case ChunkType::Label: return _makeLabelChunk<Coordinate>(_data.labels);
            default: break;
        }
        // Reached for a type that vector tiles do not read, such as Texture; the caller then gets
        // null.
        const auto [level, row, column] = _option.tileKey;
        common::log2Error(common::kCoreTag, "%s, xgm chunk error. L:%d, R:%d, C:%d",
                          common::LogText(_option.name).c_str(), level, row, column);
        return nullptr;
    }

    std::shared_ptr<IShapeData> _buildShapeData() override {
        return builder::VectorDataBuilder<float>::BuildVectorData(_data);
    }

    builder::VectorDataT<float> _data;
};

}  // namespace zarvo::geometry::serialization::xgm
