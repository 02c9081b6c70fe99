#pragma once

#include "zarvo/geometry/builder/RasterMeshDataBuilder.h"
#include "zarvo/geometry/serialization/xgm/ChunkBase.h"

namespace zarvo::geometry::serialization::xgm {

/// One ready-made mesh with its pickable parts and draw ranges. Its vertices have 16-bit positions
/// whatever the coordinate type of the tile.
class RasterMeshChunk final : public ChunkBase<builder::RasterMeshData> {
public:
    using ChunkBase::ChunkBase;

    void fromByteArray(base::container::ByteArray& bytes, const style::IStylesSet&) override;
};

/// One image file. It replaces an earlier one of the same id.
class TextureChunk final : public ChunkBase<builder::RasterMeshData> {
public:
    using ChunkBase::ChunkBase;

    void fromByteArray(base::container::ByteArray& bytes, const style::IStylesSet&) override;
};

}  // namespace zarvo::geometry::serialization::xgm
