#pragma once

#include "zarvo/geometry/serialization/xgm/ChunkBase.h"
#include "zarvo/geometry/serialization/xgm/TileShapeData.h"

namespace zarvo::geometry::serialization::xgm {

/// Reads the labels of one label style collection and builds them: a point label from a record
/// with one point, and a polyline label from one with more. A label that cannot be built is left
/// out. `Coordinate` is the type of the points of a compact chunk: float, short or char.
template <class Coordinate>
class LabelChunkT final : public ChunkBase<LabelTable> {
public:
    using ChunkBase::ChunkBase;

    /// The option must have a view and a label style set, which take the place of the argument.
    void fromByteArray(base::container::ByteArray& bytes, const style::IStylesSet&) override;
};

}  // namespace zarvo::geometry::serialization::xgm
