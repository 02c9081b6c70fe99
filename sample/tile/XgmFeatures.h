#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::sample {

/// A point in tile units: the origin is the tile's centre and y points up. Only meshes and labels
/// store z, which is in world units.
struct TilePoint {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const TilePoint&) const = default;
};

using TilePath = std::vector<TilePoint>;

/// Consecutive points of a polygon, counted across its rings from its first point.
struct OutlineRun {
    std::uint16_t start = 0;
    std::uint16_t count = 0;
};

struct XgmPolyline {
    std::uint16_t style = 0;
    TilePath points{};
    /// False at an end where the line goes on in a neighbouring tile, so that it gets no cap.
    bool startsHere = true;
    bool endsHere = true;
    /// World units from the start of the whole line; keeps dashes in step across tiles.
    double startDistance = 0;
    std::optional<float> width{};
};

struct XgmPolygon {
    std::uint16_t style = 0;
    /// The outer ring, then the holes, wound either way.
    std::vector<TilePath> rings{};
    /// Closes every ring and outlines all of it.
    bool outlined = false;
    /// For a polygon that is only partly outlined, such as one cut at the tile's edge.
    std::vector<OutlineRun> outlineRuns{};
};

/// A building to extrude. The encoder closes the rings and winds them so that the walls face out.
struct XgmFootprint {
    std::uint16_t style = 0;
    std::vector<TilePath> rings{};
    float base = 0;
    float height = 10;
};

/// A ready-made building.
struct XgmMesh {
    std::uint16_t style = 0;
    TilePath vertices{};
    /// One per vertex: the unit normal times 127.
    std::vector<std::array<std::int8_t, 3>> normals{};
    std::vector<std::uint16_t> indices{};
    TilePath outlineVertices{};
    std::vector<std::uint16_t> outlineIndices{};
};

struct XgmTextLine {
    std::string text{};
    /// Which of the label style's text formats draws the line.
    std::uint8_t styleOffset = 0;
};

/// One point makes a point label; more make a label that runs along them.
struct XgmLabel {
    std::uint16_t style = 0;
    /// 0 leaves the ranking to the reader.
    std::uint16_t score = 0;
    std::vector<XgmTextLine> lines{};
    TilePath points{};
    std::string id{};
    std::string idType{};
    /// Degrees.
    float rotation = 0;
};

}  // namespace zarvo::sample
