#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sample/tile/ByteWriter.h"
#include "sample/tile/XgmFeatures.h"

namespace zarvo::sample {

enum class XgmKind : std::uint8_t { Vector = 10, Building = 20, RasterMesh = 30 };

enum class CoordinateWidth : std::uint8_t { Int8 = 1, Int16 = 2, Float32 = 5 };

struct MeshChunkOptions {
    /// Coordinates stored per vertex, 2 to 4.
    std::uint8_t dimension = 3;
    /// World units per stored unit of z.
    float heightScale = 1;
};

struct LabelChunkOptions {
    /// Coordinates stored per point, 1 to 4.
    std::uint8_t dimension = 2;
    /// Stores points in the tile's coordinate width instead of as floats.
    bool compact = true;
    /// The id type of the labels that have none of their own.
    std::string idType{};
};

/// Writes one xgm tile; each `add...` call appends one chunk, named after a style collection.
///
/// It shares no code with the library's reader, so that one can check the other. Integer
/// coordinates are rounded; a coordinate or count that its field cannot hold throws.
class XgmEncoder {
public:
    explicit XgmEncoder(XgmKind kind, CoordinateWidth width = CoordinateWidth::Int16);

    XgmEncoder& addPolylines(std::string_view name, const std::vector<XgmPolyline>& polylines);
    XgmEncoder& addPolygons(std::string_view name, const std::vector<XgmPolygon>& polygons);
    XgmEncoder& addFootprints(std::string_view name, const std::vector<XgmFootprint>& footprints);
    XgmEncoder& addMeshes(std::string_view name, const std::vector<XgmMesh>& meshes,
                          const MeshChunkOptions& options = {});
    XgmEncoder& addLabels(std::string_view name, const std::vector<XgmLabel>& labels,
                          const LabelChunkOptions& options = {});

    /// Appends a chunk of any type with the given body.
    XgmEncoder& addChunk(std::uint16_t type, const Bytes& body);

    [[nodiscard]] Bytes finish() const;

private:
    XgmKind _kind;
    CoordinateWidth _width;
    std::size_t _chunkCount = 0;
    ByteWriter _chunks;
};

}  // namespace zarvo::sample
