#pragma once

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/ContentTexts.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/buffer/IndexedVertices.h"
#include "zarvo/geometry/serialization/SearializationUtils.h"
#include "zarvo/geometry/serialization/xgm/ChunkOption.h"
#include "zarvo/geometry/serialization/xgm/Tags.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/math/algebra/Vector.h"

// The fields that several kinds of chunk store alike. The readers replace what a list holds and
// keep its storage, and they throw at damaged input.
namespace zarvo::geometry::serialization::xgm {

/// What the rest of a tile may come to when its lines, areas or buildings are built, for the
/// packers to take room for. A point takes two coordinates and gives a line at most six vertices
/// and twelve indices, and its casing as many again; a feature's other fields cover its ends. Areas
/// and buildings give less for each point. Outlines may go over their points more than once, so
/// this is an estimate, which the packers grow past.
template <class Coordinate>
buffer::GeometrySize expectedGeometry(const base::container::ByteArray& bytes) {
    constexpr std::size_t kVerticesPerPoint = 12;
    const std::size_t remaining = bytes.getLength() - bytes.getPosition();
    const std::size_t vertices =
        kVerticesPerPoint * (remaining / (2 * sizeof(Coordinate))) + remaining;
    return {.vertexCount = vertices, .indexCount = 2 * vertices};
}

/// Reads `count` records that are stored as they lie in memory.
template <class Record>
void readList(base::container::ByteArray& bytes, std::size_t count, std::vector<Record>& list) {
    static_assert(std::is_trivially_copyable_v<Record>);
    const auto stored = bytes.readBytes(count * sizeof(Record));
    list.resize(count);
    if (count > 0) std::memcpy(list.data(), stored.data(), stored.size());
}

template <class Coordinate>
float readCoordinate(base::container::ByteArray& bytes) {
    if constexpr (std::is_floating_point_v<Coordinate>) {
        return requireFinite(bytes.read<Coordinate>());
    } else {
        return bytes.read<Coordinate>();
    }
}

template <class Coordinate>
void readPoints(base::container::ByteArray& bytes, std::size_t count,
                std::vector<Vector2f>& points) {
    if (count == 0) throw std::out_of_range("a feature has no points");
    points.clear();
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back({readCoordinate<Coordinate>(bytes), readCoordinate<Coordinate>(bytes)});
    }
}

/// How far a line, area or building may reach from its tile's middle, in half extents of the
/// tile: features that cross an edge go on a little into the neighbours, but one that reaches much
/// farther comes from a wrong server, and would be drawn over the tiles around it.
inline constexpr double kFarthestReach = 16;

/// Throws unless every point lies within kFarthestReach half extents of the tile's middle, as
/// damaged input does; `halfExtent` is in stored units.
inline void requireWithinReach(const std::vector<Vector2f>& points, double halfExtent) {
    const double reach = kFarthestReach * halfExtent;
    for (const Vector2f& point : points) {
        if (std::abs(point.x) > reach || std::abs(point.y) > reach) {
            throw std::out_of_range("a feature reaches past 16 times the tile's half extent, to (" +
                                    common::StringUtils::ToString(point.x) + ", " +
                                    common::StringUtils::ToString(point.y) +
                                    "); the tile is left empty");
        }
    }
}

/// Reads the ring sizes, outline ranges and points of a polygon or a footprint.
template <class Coordinate, class Polygon>
void readRings(base::container::ByteArray& bytes, Polygon& polygon) {
    readList(bytes, bytes.readUint8(), polygon.ringSizes);
    readList(bytes, bytes.readUint8(), polygon.outlineRanges);

    const auto count = std::accumulate(polygon.ringSizes.begin(), polygon.ringSizes.end(), 0);
    if (count > std::numeric_limits<std::uint16_t>::max()) {
        throw std::out_of_range("a polygon has too many points");
    }
    readPoints<Coordinate>(bytes, count, polygon.points);
}

/// Reads a style index. The style is null if the collection is missing or empty; such a feature is
/// read but not built.
inline std::shared_ptr<style::IStyle> readStyle(base::container::ByteArray& bytes,
                                                const style::IStyles* styles) {
    const std::uint16_t index = bytes.readUint16();
    return styles ? styles->getStyle(index) : nullptr;
}

/// Thrown for a chunk whose name is not UTF-8, which is left out.
struct ChunkNameNotUtf8 : std::runtime_error {
    ChunkNameNotUtf8() : std::runtime_error("a chunk's name is not UTF-8") {}
};

/// Reads the name of a chunk's style collection. Throws ChunkNameNotUtf8 for a name that is not
/// UTF-8, having told the tile's texts of it.
inline std::string readChunkName(base::container::ByteArray& bytes, const ChunkOption& option) {
    std::string name = bytes.readUTF8();
    if (option.texts && !option.texts->accepts(name, "a chunk's name")) throw ChunkNameNotUtf8();
    return name;
}

/// What polyline, polygon and footprint chunks start with.
struct PlanarChunkHeader {
    static PlanarChunkHeader Read(base::container::ByteArray& bytes, const ChunkOption& option) {
        std::string name = readChunkName(bytes, option);
        if (bytes.readUint8() != 2) throw std::runtime_error("points must have two coordinates");
        RasterMeshTag{}.fromByteArray(bytes);
        return {std::move(name), bytes.readUint16()};
    }

    /// The style collection of the chunk's features.
    std::string name{};
    std::uint16_t featureCount = 0;
};

}  // namespace zarvo::geometry::serialization::xgm
