#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/geometry/serialization/ISerializationChunk.h"
#include "zarvo/geometry/serialization/IShapeData.h"
#include "zarvo/geometry/serialization/ImportBudget.h"
#include "zarvo/geometry/serialization/xgm/ChunkOption.h"
#include "zarvo/geometry/serialization/xgm/LabelChunk.h"

namespace zarvo::geometry::serialization::xgm {

enum class ChunkType : std::uint16_t {
    Transform = 2001,
    Polyline = 2010,
    Polygon = 2040,
    Label = 2050,
    RasterMesh = 2100,
    Texture = 2110,
    ExtrudedPolygon = 2210,
    PolygonMesh = 2220,
};

/// Reads what follows a tile's header: a count, then for each chunk its type, length and body.
/// Each kind of tile derives a group that knows its chunks and its builder. A group reads one tile.
class ChunkGroupBase {
public:
    virtual ~ChunkGroupBase() = default;

    /// Reads and builds under the style set's lock, and places the result. Throws at damaged input.
    [[nodiscard]] std::shared_ptr<IShapeData> build(base::container::ByteArray& bytes);

protected:
    explicit ChunkGroupBase(ChunkOption option) : _option(std::move(option)) {}

    /// A group whose tiles open with a record of their own reads that first. False when the tile
    /// holds nothing to read, whose result is then left where the shape data puts it.
    virtual bool _readChunks(base::container::ByteArray& bytes, std::uint16_t count);

    /// Null for a type that this kind of tile does not hold, whose body is then skipped.
    [[nodiscard]] virtual std::unique_ptr<ISerializationChunk> _createChunk(ChunkType type) = 0;

    [[nodiscard]] virtual std::shared_ptr<IShapeData> _buildShapeData() = 0;

    template <class Chunk, class Data>
    [[nodiscard]] std::unique_ptr<ISerializationChunk> _makeChunk(Data& data) {
        return std::make_unique<Chunk>(_option, data, _budget);
    }

    /// Null for a tile that is imported without a view, which labels cannot do without.
    template <class Coordinate>
    [[nodiscard]] std::unique_ptr<ISerializationChunk> _makeLabelChunk(LabelTable& labels) {
        if (!_option.view || !_option.labelStylesSet) return nullptr;
        return _makeChunk<LabelChunkT<Coordinate>>(labels);
    }

    ChunkOption _option;

private:
    ImportBudget _budget;
};

}  // namespace zarvo::geometry::serialization::xgm
