#pragma once

#include "zarvo/geometry/builder/VectorDataBuilder.h"
#include "zarvo/geometry/serialization/xgm/ChunkBase.h"

// The chunks of vector tiles, for coordinates stored as `char`, `short` or `float`.
namespace zarvo::geometry::serialization::xgm {

/// Lines of one style collection. All their casings are drawn before any of their bodies.
template <class Coordinate>
class PolylineChunkT final : public ChunkBase<builder::VectorDataT<float>> {
public:
    using ChunkBase::ChunkBase;

    void fromByteArray(base::container::ByteArray& bytes,
                       const style::IStylesSet& stylesSet) override;
};

/// Areas of one style collection, each drawn with its outline before the next.
template <class Coordinate>
class PolygonChunkT final : public ChunkBase<builder::VectorDataT<float>> {
public:
    using ChunkBase::ChunkBase;

    void fromByteArray(base::container::ByteArray& bytes,
                       const style::IStylesSet& stylesSet) override;
};

}  // namespace zarvo::geometry::serialization::xgm
