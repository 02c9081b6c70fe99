/*
 * Builds a tile from chunks that hold features of one sort each. Every `add...` method for
 * features writes its chunk's body into a writer of its own and passes it to `addChunk`, which
 * puts the type and length in front. A feature that throws while the body is being built therefore
 * leaves the chunks added before it untouched. The coordinate width chosen at construction goes
 * into the header and governs the points of all these chunks, except labels that are not compact.
 * The header needs the chunk count, so it is written only in `finish`.
 */
#include "sample/tile/XgmEncoder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarvo::sample {
namespace {

using std::uint16_t;
using std::uint8_t;

constexpr uint16_t kPolylineChunk = 2010;
constexpr uint16_t kPolygonChunk = 2040;
constexpr uint16_t kLabelChunk = 2050;
constexpr uint16_t kFootprintChunk = 2210;
constexpr uint16_t kMeshChunk = 2220;

constexpr uint8_t kPlanar = 2;
// Bits of one byte, so a line with both caps stores 3.
constexpr uint8_t kCapAtStart = 1;
constexpr uint8_t kCapAtEnd = 2;

/// The tile reader takes anything shorter for an empty tile.
constexpr std::size_t kShortestTile = 41;

/// A tag record: a count, then for each entry a key, a value type and the value.
class Tag {
public:
    enum class Key : uint8_t { IdType = 1, Id = 2, Rotation = 3, Width = 4 };

    void set(Key key, float value) { _begin(key, kFloatValue).put<float>(value); }
    void set(Key key, std::string_view text) { _begin(key, kTextValue).putText(text); }

    // The count comes first but is known only at the end, which is why the entries wait in a
    // buffer. A tag without entries is a single zero byte.
    void writeTo(ByteWriter& out) const { out.put<uint8_t>(_count).putBytes(_entries.bytes()); }

private:
    static constexpr uint8_t kFloatValue = 5;
    static constexpr uint8_t kTextValue = 11;

    // Writes all of an entry but its value, which the caller must put straight after it.
    ByteWriter& _begin(Key key, uint8_t valueType) {
        ++_count;
        return _entries.put<uint8_t>(static_cast<uint8_t>(key)).put<uint8_t>(valueType);
    }

    uint8_t _count = 0;
    ByteWriter _entries;
};

template <class Integer>
void putRounded(ByteWriter& out, float value) {
    using Limits = std::numeric_limits<Integer>;
    const float rounded = std::round(value);
    // Negated so that NaN, for which both comparisons are false, throws as well. For Int16,
    // 32767.4 rounds to 32767 and passes, while 32767.5 rounds to 32768 and throws.
    if (!(rounded >= Limits::min() && rounded <= Limits::max())) {
        throw std::out_of_range("coordinate does not fit the tile's coordinate width");
    }
    out.put<Integer>(static_cast<Integer>(rounded));
}

void putCoordinate(ByteWriter& out, float value, CoordinateWidth width) {
    switch (width) {
        case CoordinateWidth::Int8: putRounded<std::int8_t>(out, value); break;
        case CoordinateWidth::Int16: putRounded<std::int16_t>(out, value); break;
        // Floats are neither rounded nor checked for range.
        case CoordinateWidth::Float32: out.put<float>(value); break;
    }
}

void putPoints(ByteWriter& out, const TilePath& points, CoordinateWidth width,
               std::size_t dimension = kPlanar, float heightScale = 1) {
    for (const TilePoint& point : points) {
        // The fourth coordinate is always 0, and `at` throws for a dimension above 4. With a
        // height scale of 0.5, a z of 12 is stored as 24; with a dimension of 2 it is dropped.
        const std::array coordinates{point.x, point.y, point.z / heightScale, 0.0f};
        for (std::size_t i = 0; i < dimension; ++i) {
            putCoordinate(out, coordinates.at(i), width);
        }
    }
}

void putIndices(ByteWriter& out, const std::vector<uint16_t>& indices) {
    for (const uint16_t index : indices) {
        out.put<uint16_t>(index);
    }
}

/// The two vectors of a mesh chunk and of each mesh, which readers pass over.
void putBlankVectors(ByteWriter& out) {
    out.putBytes(Bytes(2 * 3 * sizeof(float)));
}

/// What polyline, polygon and footprint chunks start with.
ByteWriter beginPlanarChunk(std::string_view name, std::size_t featureCount) {
    // The feature count ends this part, so the caller must append exactly that many features next.
    ByteWriter out;
    out.putText(name).put<uint8_t>(kPlanar);
    Tag{}.writeTo(out);
    out.putCount<uint16_t>(featureCount);
    return out;
}

void putRings(ByteWriter& out, const std::vector<TilePath>& rings,
              const std::vector<OutlineRun>& runs, CoordinateWidth width) {
    // All the ring sizes and runs come before the first point. The points then follow without a
    // break between rings, so only the sizes tell where one ends. Rings and runs are each counted
    // in one byte, which allows 255.
    out.putCount<uint8_t>(rings.size());
    for (const TilePath& ring : rings) {
        out.putCount<uint16_t>(ring.size());
    }
    out.putCount<uint8_t>(runs.size());
    for (const OutlineRun& run : runs) {
        out.put<uint16_t>(run.start).put<uint16_t>(run.count);
    }
    for (const TilePath& ring : rings) {
        putPoints(out, ring, width);
    }
}

/// Outlines and walls never close a ring themselves, so each ring repeats its first point.
void putOutlinedRings(ByteWriter& out, std::vector<TilePath> rings, CoordinateWidth width) {
    std::vector<OutlineRun> runs;
    std::size_t start = 0;
    for (TilePath& ring : rings) {
        // A ring that is already closed stays as it is, as does one of a single point. The rings
        // are a copy, so the caller's stay open.
        if (!ring.empty() && ring.front() != ring.back()) ring.push_back(ring.front());
        // Runs count the added points too: open rings of 4 and 3 points become 5 and 4, with the
        // runs 0 to 5 and 5 to 9, where the second number is the end.
        runs.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(ring.size())});
        start += ring.size();
    }
    // Checked before anything is written, as the 16-bit starts and counts above hold only if the
    // total fits.
    if (!std::in_range<uint16_t>(start)) throw std::length_error("polygon has too many points");
    putRings(out, rings, runs, width);
}

bool isClockwise(const TilePath& ring) {
    double doubleArea = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Wraps round to the first point, so open and closed rings give the same area; the closing
        // point adds nothing.
        const TilePoint& next = ring[(i + 1) % ring.size()];
        doubleArea += double{ring[i].x} * next.y - double{next.x} * ring[i].y;
    }
    // With y up, a negative area means clockwise: (0,0), (0,1), (1,1), (1,0) gives -2. A ring
    // without area counts as anticlockwise.
    return doubleArea < 0;
}

/// A wall faces to the left of its outline: the outer ring must run clockwise, holes the other way.
std::vector<TilePath> facingOutwards(std::vector<TilePath> rings) {
    for (TilePath& ring : rings) {
        // Compares addresses, so the loop must go by reference; only the first ring is the outer
        // one.
        const bool isOuter = &ring == &rings.front();
        if (isClockwise(ring) != isOuter) std::ranges::reverse(ring);
    }
    return rings;
}

void putLabelTag(ByteWriter& out, const XgmLabel& label) {
    Tag tag;
    // Empty texts and a zero rotation are left out, so a plain label gets an empty tag.
    if (!label.idType.empty()) tag.set(Tag::Key::IdType, label.idType);
    if (!label.id.empty()) tag.set(Tag::Key::Id, label.id);
    if (label.rotation != 0) tag.set(Tag::Key::Rotation, label.rotation);
    tag.writeTo(out);
}

}  // namespace

XgmEncoder::XgmEncoder(XgmKind kind, CoordinateWidth width) : _kind(kind), _width(width) {}

XgmEncoder& XgmEncoder::addPolylines(std::string_view name,
                                     const std::vector<XgmPolyline>& polylines) {
    ByteWriter out = beginPlanarChunk(name, polylines.size());
    for (const XgmPolyline& line : polylines) {
        out.put<uint16_t>(line.style)
            .put<uint8_t>((line.startsHere ? kCapAtStart : 0) | (line.endsHere ? kCapAtEnd : 0))
            .put<double>(line.startDistance)
            .putCount<uint16_t>(line.points.size());
        putPoints(out, line.points, _width);

        Tag tag;
        // Tests whether a width was given, not its value, so a width of 0 is still written.
        if (line.width) tag.set(Tag::Key::Width, *line.width);
        tag.writeTo(out);
    }
    return addChunk(kPolylineChunk, out.bytes());
}

XgmEncoder& XgmEncoder::addPolygons(std::string_view name,
                                    const std::vector<XgmPolygon>& polygons) {
    ByteWriter out = beginPlanarChunk(name, polygons.size());
    for (const XgmPolygon& polygon : polygons) {
        out.put<uint16_t>(polygon.style);
        // An outlined polygon gets runs made from its closed rings, and its own `outlineRuns` are
        // ignored. Otherwise rings and runs are written just as given.
        if (polygon.outlined) {
            putOutlinedRings(out, polygon.rings, _width);
        } else {
            putRings(out, polygon.rings, polygon.outlineRuns, _width);
        }
        Tag{}.writeTo(out);
    }
    return addChunk(kPolygonChunk, out.bytes());
}

XgmEncoder& XgmEncoder::addFootprints(std::string_view name,
                                      const std::vector<XgmFootprint>& footprints) {
    ByteWriter out = beginPlanarChunk(name, footprints.size());
    for (const XgmFootprint& footprint : footprints) {
        out.put<uint16_t>(footprint.style).put<float>(footprint.base).put<float>(footprint.height);
        // Winding comes first, on rings that may still be open; closing them afterwards keeps the
        // direction.
        putOutlinedRings(out, facingOutwards(footprint.rings), _width);
        Tag{}.writeTo(out);
    }
    return addChunk(kFootprintChunk, out.bytes());
}

XgmEncoder& XgmEncoder::addMeshes(std::string_view name, const std::vector<XgmMesh>& meshes,
                                  const MeshChunkOptions& options) {
    ByteWriter out;
    out.putText(name).put<uint8_t>(options.dimension).put<float>(options.heightScale);
    putBlankVectors(out);
    Tag{}.writeTo(out);
    out.putCount<uint16_t>(meshes.size());

    for (const XgmMesh& mesh : meshes) {
        // Normals have no count of their own in the chunk, so one too many or too few would shift
        // everything after them.
        if (mesh.normals.size() != mesh.vertices.size()) {
            throw std::invalid_argument("a mesh needs one normal per vertex");
        }
        out.put<uint16_t>(mesh.style);
        putBlankVectors(out);
        // These four counts are all that separates the arrays below, which must keep their order.
        out.putCount<uint16_t>(mesh.vertices.size())
            .putCount<uint16_t>(mesh.indices.size())
            .putCount<uint16_t>(mesh.outlineVertices.size())
            .putCount<uint16_t>(mesh.outlineIndices.size());

        putPoints(out, mesh.vertices, _width, options.dimension, options.heightScale);
        for (const auto& [x, y, z] : mesh.normals) {
            out.put<std::int8_t>(x).put<std::int8_t>(y).put<std::int8_t>(z);
        }
        putIndices(out, mesh.indices);
        putPoints(out, mesh.outlineVertices, _width, options.dimension, options.heightScale);
        putIndices(out, mesh.outlineIndices);
        Tag{}.writeTo(out);
    }
    return addChunk(kMeshChunk, out.bytes());
}

XgmEncoder& XgmEncoder::addLabels(std::string_view name, const std::vector<XgmLabel>& labels,
                                  const LabelChunkOptions& options) {
    const CoordinateWidth width = options.compact ? _width : CoordinateWidth::Float32;

    ByteWriter out;
    out.putText(name).put<uint8_t>(options.dimension).put<uint8_t>(options.compact);
    // Only the id type is set here, so the chunk's tag has one entry or none.
    putLabelTag(out, {.idType = options.idType});
    out.putCount<uint16_t>(labels.size());

    for (const XgmLabel& label : labels) {
        out.put<uint16_t>(label.style)
            .put<uint16_t>(label.score)
            .putCount<uint8_t>(label.lines.size());
        // The style offsets of all lines come before the first text, hence two loops over the same
        // lines.
        for (const XgmTextLine& line : label.lines) {
            out.put<uint8_t>(line.styleOffset);
        }
        for (const XgmTextLine& line : label.lines) {
            out.putText(line.text);
        }
        out.putCount<uint16_t>(label.points.size());
        putPoints(out, label.points, width, options.dimension);
        putLabelTag(out, label);
    }
    return addChunk(kLabelChunk, out.bytes());
}

XgmEncoder& XgmEncoder::addChunk(uint16_t type, const Bytes& body) {
    // The length lets a reader step over a chunk whose type it does not know.
    _chunks.put<uint16_t>(type).putCount<std::uint32_t>(body.size()).putBytes(body);
    ++_chunkCount;
    return *this;
}

Bytes XgmEncoder::finish() const {
    ByteWriter out;
    out.putBytes(Bytes{'X', 'G', 0, static_cast<uint8_t>(_kind), 0, static_cast<uint8_t>(_width)})
        .putCount<uint16_t>(_chunkCount)
        .putBytes(_chunks.bytes());

    Bytes tile = out.bytes();
    // Zeros are added after the last chunk, outside its length. One chunk with an empty body makes
    // 8 + 6 = 14 bytes and is filled up to 41, while a tile without chunks keeps its 8 bytes.
    if (_chunkCount > 0 && tile.size() < kShortestTile) tile.resize(kShortestTile);
    return tile;
}

}  // namespace zarvo::sample
