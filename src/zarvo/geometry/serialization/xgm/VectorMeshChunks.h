#pragma once

#include "zarvo/geometry/builder/VectorMeshDataBuilder.h"
#include "zarvo/geometry/serialization/xgm/ChunkBase.h"

// The chunks of building tiles, for coordinates stored as `char`, `short` or `float`.
namespace zarvo::geometry::serialization::xgm {

/// Footprints of one style collection, which are extruded as they are read.
template <class Coordinate>
class ExtrudedPolygonChunkT final : public ChunkBase<builder::VectorMeshDataT<float>> {
public:
    using ChunkBase::ChunkBase;

    void fromByteArray(base::container::ByteArray& bytes,
                       const style::IStylesSet& stylesSet) override;
};

/// Ready-made buildings of one style collection.
template <class Coordinate>
class PolygonMeshChunkT final : public ChunkBase<builder::VectorMeshDataT<float>> {
public:
    using ChunkBase::ChunkBase;

    void fromByteArray(base::container::ByteArray& bytes,
                       const style::IStylesSet& stylesSet) override;
};

}  // namespace zarvo::geometry::serialization::xgm
