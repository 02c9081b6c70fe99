#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "sample/tile/ByteWriter.h"

// What raster-mesh tiles and models have in common.
namespace zarvo::sample {

/// A vertex in the mesh's own units. A format stores the texture coordinates, the normal or
/// neither.
struct MeshVertex {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
    /// From 0 to 1, with v = 0 at the top of the image.
    float u = 0;
    float v = 0;
    /// Of length 127.
    std::array<std::int8_t, 3> normal{0, 0, 127};
};

/// A run of a mesh's indices.
struct IndexRun {
    std::uint16_t first = 0;
    std::uint16_t count = 0;
};

/// Takes a mesh's own units to the world's: scaled, then turned, then moved.
struct MeshPlacement {
    std::array<double, 3> position{};
    std::array<double, 3> scale{1, 1, 1};
    /// A quaternion, with w last.
    std::array<float, 4> orientation{0, 0, 0, 1};
};

void putPlacement(ByteWriter& out, const MeshPlacement& placement);
void putRun(ByteWriter& out, const IndexRun& run);

/// Four 16-bit coordinates.
void putPosition(ByteWriter& out, const MeshVertex& vertex);
/// Two 16-bit numbers, in which 16384 stands for 1.
void putTextureCoordinates(ByteWriter& out, const MeshVertex& vertex);

/// The lower and the upper corner of the box round the vertices that `run` draws. Whatever names
/// nothing is passed over, so that tests can write damaged files.
void putBounds(ByteWriter& out, std::span<const MeshVertex> vertices,
               std::span<const std::uint16_t> indices, const IndexRun& run);

}  // namespace zarvo::sample
