#pragma once

#include "zarvo/common/Log.h"
#include "zarvo/geometry/serialization/xgm/ChunkGroupBase.h"
#include "zarvo/geometry/serialization/xgm/RasterMeshChunks.h"

namespace zarvo::geometry::serialization::xgm {

/// Reads a tile of textured meshes and labels into a `RasterMeshShapeData`. Such a tile opens with
/// a transform record that places it and names its vertex layout; without one it holds nothing.
template <class Coordinate>
class RasterMeshChunkGroupT final : public ChunkGroupBase {
public:
    explicit RasterMeshChunkGroupT(const ChunkOption& option) : ChunkGroupBase(option) {}

private:
    static constexpr std::uint8_t kPs4Ts2Layout = 2;

    /// A tile without a known vertex layout builds empty, keeps no tile key and stays unplaced.
    bool _readChunks(base::container::ByteArray& bytes, std::uint16_t count) override {
        if (ChunkType{bytes.readUint16()} != ChunkType::Transform) return false;
        if (count == 0) throw std::out_of_range("the transform record is not counted");

        bytes.readUint32();  // Its length, which is always the same.
        const Placement placement = Placement::Read(bytes);
        _option.position = placement.position;
        _option.scale = placement.scale;
        _option.orientation = placement.orientation;
        if (bytes.readUint8() != kPs4Ts2Layout) return false;

        ChunkGroupBase::_readChunks(bytes, count - 1);
        _data.tileKey = _option.tileKey;
        return true;
    }

    std::unique_ptr<ISerializationChunk> _createChunk(ChunkType type) override {
        switch (type) {
            case ChunkType::RasterMesh: return _makeChunk<RasterMeshChunk>(_data);
            case ChunkType::Texture: return _makeChunk<TextureChunk>(_data);
            case ChunkType::Label: return _makeLabelChunk<Coordinate>(_data.labels);
            default: break;
        }
        common::log2Error(common::kCoreTag, "Not supported");
        return nullptr;
    }

    std::shared_ptr<IShapeData> _buildShapeData() override {
        return builder::RasterMeshDataBuilder::BuildRasterMeshData(_data);
    }

    builder::RasterMeshData _data;
};

}  // namespace zarvo::geometry::serialization::xgm
