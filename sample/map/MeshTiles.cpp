/*
 * Makes the tiles that hold triangles: relief with an aerial picture on it, and models of facades,
 * trees and monuments. Each function collects faces in a shared mesh builder, which turns world
 * positions into small integers relative to the tile, and then hands the vertices and indices to
 * an encoder. Things that could reach into several tiles are assigned by a single point, such as a
 * centre or a foot. Model tiles at any level but `kModelLevel` come out empty.
 */
#include "sample/map/MeshTiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "sample/city/Random.h"
#include "sample/map/Canvas.h"
#include "sample/map/Legend.h"
#include "sample/map/RasterTiles.h"
#include "sample/tile/RasterMeshEncoder.h"
#include "sample/tile/WgmEncoder.h"

namespace zarvo::sample {
namespace {

/// Metres per unit of z.
constexpr double kHeightUnit = 0.05;
/// Points along the side of a relief tile.
constexpr int kGridSide = 25;

/// Collects flat faces, given in the world, as a mesh in a tile's units.
class MeshMaker {
public:
    // Keeps only a reference, so the frame must outlive the mesh.
    explicit MeshMaker(const TileFrame& frame) : _frame(frame) {}

    // Undoes the rounding to integers: a decoder multiplies by the scale and adds the position. It
    // has to match the units that `vertex` uses.
    [[nodiscard]] MeshPlacement placement() const {
        return {.position = {_frame.center().x, _frame.center().y, 0},
                .scale = {_frame.unit(), _frame.unit(), kHeightUnit}};
    }

    [[nodiscard]] MeshVertex vertex(const Point& position, double height,
                                    const Point& uv = {}) const {
        const TilePoint local = _frame.toTile(position);
        // A height of 30 metres is stored as 600. Sixteen bits reach to about 1638 metres above or
        // below zero.
        return {static_cast<std::int16_t>(local.x), static_cast<std::int16_t>(local.y),
                static_cast<std::int16_t>(std::lround(height / kHeightUnit)),
                static_cast<float>(uv.x), static_cast<float>(uv.y)};
    }

    /// The corners of a convex face, in order.
    void addFace(const std::vector<MeshVertex>& corners) {
        // Splits the face into a fan round its first corner, which is why it must be convex. Four
        // corners added after eight vertices give the triangles 8, 9, 10 and 8, 10, 11. Corners
        // are never shared between faces, so each face can have its own image coordinates and
        // normals.
        const std::size_t first = vertices.size();
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (std::size_t i = first + 1; i + 1 < vertices.size(); ++i) {
            for (const std::size_t index : {first, i, i + 1}) {
                indices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }

    // Covers the indices so far, so what it returns depends on when it is called. Start and count
    // have 16 bits, so a mesh may have at most 65,535 indices.
    [[nodiscard]] IndexRun whole() const { return {0, static_cast<std::uint16_t>(indices.size())}; }

    /// `image` covers every face, if there is one.
    [[nodiscard]] Bytes toModel(WgmLayout layout, const Bytes& image = {}) const {
        WgmEncoder model(placement());
        // A tile without faces is still a finished model, just without texture, material or mesh.
        if (indices.empty()) return model.finish();
        const std::uint16_t material =
            image.empty() ? 0 : model.addMaterial({model.addTexture(image)});
        return model.addMesh({layout, vertices, indices, {{whole(), material}}}).finish();
    }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

private:
    const TileFrame& _frame;
};

/// A terrain reads heights only from a square grid of 512 points or more, listed in rows from the
/// south-west.
void addHeightGrid(MeshMaker& mesh, const City& city, const TileFrame& frame) {
    for (int row = 0; row < kGridSide; ++row) {
        for (int column = 0; column < kGridSide; ++column) {
            // Runs from 0 to 1 with both ends included, so the outer points lie right on the
            // tile's border. The image's v is flipped because its rows begin in the north and the
            // grid's in the south.
            const Point share = Point(column, row) / (kGridSide - 1.0);
            const Point position = frame.bounds().min + share * frame.side();
            mesh.vertices.push_back(
                mesh.vertex(position, city.elevationAt(position), {share.x, 1 - share.y}));
            // The last row and column have points but start no cell.
            if (row + 1 == kGridSide || column + 1 == kGridSide) continue;
            // Two triangles for each cell, counter-clockwise from above. The first cell gives 0,
            // 1, 25 and 1, 26, 25.
            for (const int step : {0, 1, kGridSide, 1, kGridSide + 1, kGridSide}) {
                mesh.indices.push_back(static_cast<std::uint16_t>(row * kGridSide + column + step));
            }
        }
    }
}

/// A finer neighbour does not meet the grid's edge exactly; a wall down from it hides the gap.
void addSkirt(MeshMaker& mesh, double depth) {
    // Only z changes, so the wall repeats the image's colours at the tile's edge.
    const auto lowered = [depth](MeshVertex vertex) {
        vertex.z = static_cast<std::int16_t>(vertex.z - depth / kHeightUnit);
        return vertex;
    };
    // Needs the height grid to be the first thing in the mesh. The walk goes round its border
    // through the corners 0, 24, 624 and 600 and back to 0; the faces added on the way go behind
    // the grid and do not shift it.
    int corner = 0;
    for (const int step : {1, kGridSide, -1, -kGridSide}) {
        for (int cell = 1; cell < kGridSide; ++cell, corner += step) {
            const MeshVertex from = mesh.vertices[corner];
            const MeshVertex to = mesh.vertices[corner + step];
            mesh.addFace({from, to, lowered(to), lowered(from)});
        }
    }
}

/// The facade image has sixteen bays and sixteen storeys, with plain wall at its very corner.
void addFacades(MeshMaker& mesh, const Building& building) {
    static constexpr double kBays = 16;
    constexpr Point kBaySize{5, 7.6};
    // Rounds to whole bays, at least one and at most the sixteen of the image, and returns their
    // share of it. A wall of 23 metres is 4.6 bays of 5, so it shows 5 and gets 0.3125.
    const auto bays = [](double length, double bay) {
        return std::clamp(std::round(length / bay), 1.0, kBays) / kBays;
    };

    std::vector<MeshVertex> roof;
    const Path ring = closed(building.outline);
    // The image's v grows downwards, so a wall starts at 1 and ends higher up at a smaller value:
    // 30 metres make 4 storeys and a v of 0.75.
    const double v = 1 - bays(building.top - building.bottom, kBaySize.y);
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const Point& from = ring[i - 1];
        const Point& to = ring[i];
        const double u = bays(from.distance(to), kBaySize.x);
        mesh.addFace(
            {mesh.vertex(from, building.bottom, {0, 1}), mesh.vertex(to, building.bottom, {u, 1}),
             mesh.vertex(to, building.top, {u, v}), mesh.vertex(from, building.top, {0, v})});
        // Without image coordinates all roof corners fall on (0, 0), the plain wall in the image's
        // corner.
        roof.push_back(mesh.vertex(from, building.top));
    }
    mesh.addFace(roof);
}

/// Foliage, from its shaded side on the left to its sunlit side on the right.
Bytes foliageImage() {
    constexpr int kSide = 16;
    Canvas canvas(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The share rises from about 0.02 at the bottom left to 0.96 at the top right. Every
            // pixel is painted, as the JPEG needs.
            canvas.paintPixel(x, y,
                              blend(0x5E9A63, 0xA5D48F, (x + (kSide - y) / 2.0) / (1.5 * kSide)));
        }
    }
    return canvas.toJpeg();
}

// Builds a six-sided cone without a base, standing at height 0.
void addTree(MeshMaker& mesh, const Point& foot, double height) {
    constexpr int kSides = 6;
    constexpr Point kTowardsSun{-0.866, -0.5};
    const auto corner = [&](int side) {
        const Point outwards = direction(2 * std::numbers::pi * side / kSides);
        // The corner that points to the sun gets a u of 1, the image's sunlit side, and the
        // opposite one gets 0.
        return mesh.vertex(foot + outwards * (0.33 * height), 0,
                           {0.5 + 0.5 * outwards.dot(kTowardsSun), 1});
    };
    for (int side = 0; side < kSides; ++side) {
        mesh.addFace({corner(side), corner(side + 1), mesh.vertex(foot, height, {0.6, 0})});
    }
}

/// Trees line the footpaths.
void addTrees(MeshMaker& mesh, const Road& path, const Bounds& bounds) {
    constexpr double kSpacing = 22;
    constexpr double kFromPath = 10;
    constexpr double kClearOfGate = 50;

    // The seed depends on the path alone, and the whole path is walked for each tile. Neighbouring
    // tiles thus agree on where the trees stand.
    Random random(path.line.size());
    const Path steps = densified(path.line, kSpacing);
    double sinceLast = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        sinceLast += steps[i - 1].distance(steps[i]);
        // Short steps add up until at least 15.4 metres have passed, so close points in a bend do
        // not crowd the trees.
        if (sinceLast < 0.7 * kSpacing) continue;
        sinceLast = 0;
        const Point aside = HalfPlane::LeftOf(steps[i - 1], steps[i]).normal * kFromPath;
        const Point foot = random.chance(0.5) ? steps[i] + aside : steps[i] - aside;
        const double height = random.between(12, 20);
        const bool isAtGate = foot.distance(steps.back()) < kClearOfGate;
        // Tested only after both random draws, since skipping them for trees outside the tile
        // would change all later ones. Only the path's last point counts as a gate.
        if (bounds.contains(foot) && !isAtGate) addTree(mesh, foot, height);
    }
}

void addObelisk(MeshMaker& mesh, const Point& center) {
    struct Course {
        double radius;
        double height;
    };
    // From the ground up: a sloping base, a flat ledge where only the radius changes, the tapering
    // shaft and the tip. The radius is measured to the corners of the square.
    constexpr auto kCourses = std::to_array<Course>({{20, 0}, {18, 4}, {9, 4}, {5, 62}, {0, 72}});

    for (int side = 0; side < 4; ++side) {
        const Point from = direction(std::numbers::pi * side / 2);
        const Point to = turnedLeft(from);
        for (std::size_t i = 1; i < kCourses.size(); ++i) {
            const auto [lower, upper] = std::pair(kCourses[i - 1], kCourses[i]);
            std::vector face{mesh.vertex(center + from * lower.radius, lower.height),
                             mesh.vertex(center + to * lower.radius, lower.height),
                             mesh.vertex(center + to * upper.radius, upper.height),
                             mesh.vertex(center + from * upper.radius, upper.height)};
            // Perpendicular to the sloping side: the steeper the side, the smaller its z. The
            // ledge has no rise, so its normal points straight up and becomes (0, 0, 127), the
            // longest that fits a signed byte.
            const Vector3d outwards((from + to) * (upper.height - lower.height),
                                    lower.radius - upper.radius);
            const Vector3d normal = outwards * (127 / outwards.length());
            for (MeshVertex& vertex : face) {
                vertex.normal = {static_cast<std::int8_t>(normal.x),
                                 static_cast<std::int8_t>(normal.y),
                                 static_cast<std::int8_t>(normal.z)};
            }
            mesh.addFace(face);
        }
    }
}

}  // namespace

Bytes makeReliefTile(const City& city, const TileFrame& frame) {
    constexpr std::uint8_t kTextureId = 1;

    MeshMaker mesh(frame);
    addHeightGrid(mesh, city, frame);
    // Taken before the skirt is added, so that heights are read from the grid's 3456 indices
    // alone, while the texture covers the skirt as well.
    const IndexRun grid = mesh.whole();
    // One fortieth of the tile's side, up to 200 metres: a side of 1200 gives 30.
    addSkirt(mesh, std::min(frame.side() / 40, 200.0));

    return RasterMeshEncoder(mesh.placement())
        .addTexture(kTextureId, makeAerialTile(city, frame))
        .addMesh(category::kRelief,
                 {mesh.vertices, mesh.indices, {{mesh.whole(), {kTextureId}}}, {grid}})
        .finish();
}

Bytes makeFacadeTile(const City& city, const TileFrame& frame) {
    MeshMaker mesh(frame);
    if (frame.level() == kModelLevel) {
        for (const Building& building : city.buildingsIn(frame.bounds())) {
            // A building that crosses the border is drawn whole by the tile that holds its centre.
            if (frame.bounds().contains(centerOf(building.outline))) addFacades(mesh, building);
        }
    }
    return mesh.toModel(WgmLayout::Textured);
}

Bytes makeTreeTile(const City& city, const TileFrame& frame) {
    MeshMaker mesh(frame);
    if (frame.level() == kModelLevel) {
        for (const Road* road : city.roadsIn(frame.bounds())) {
            // Paths run through many tiles, so the bounds go along and each tree is tested by its
            // own foot.
            if (road->roadClass == RoadClass::Footpath) addTrees(mesh, *road, frame.bounds());
        }
    }
    return mesh.toModel(WgmLayout::Textured, foliageImage());
}

Bytes makeMonumentTile(const City& city, const TileFrame& frame) {
    MeshMaker mesh(frame);
    for (const Area& area : city.areas) {
        if (area.kind != AreaKind::Plaza || frame.level() != kModelLevel) continue;
        if (const Point center = centerOf(area.ring); frame.bounds().contains(center))
            addObelisk(mesh, center);
    }
    // The lit layout goes with the normals that `addObelisk` sets; no image is needed.
    return mesh.toModel(WgmLayout::Lit);
}

}  // namespace zarvo::sample
