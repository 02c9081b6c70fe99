/*
 * Paints two images per tile: an aerial picture and a map of the ground's normals. Both first
 * reduce the city to the hills near the tile and then sample the ground's slope at each pixel. The
 * aerial picture goes on in layers on one canvas, where land, shading, roads and buildings cover
 * one another in that order. World positions are in metres with y to the north, while image rows
 * run southwards, so each conversion between them flips y.
 */
#include "sample/map/RasterTiles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sample/city/Random.h"
#include "sample/map/Canvas.h"
#include "sample/map/Legend.h"

namespace zarvo::sample {
namespace {

constexpr int kAerialSide = 256;
constexpr int kNormalMapSide = 64;

/// The city's hills, less those that cannot reach the tile.
City hillsNear(const City& city, const TileFrame& frame) {
    // Just the hills are copied and the rest stays at its defaults, so the result is fit for
    // slopeAt but not for drawing. It saves going through distant hills for each pixel.
    City near;
    // The margin also takes in the points one metre beyond the edge that slopeAt reads.
    const Bounds bounds = frame.bounds().grownBy(frame.side());
    std::ranges::copy_if(city.hills, std::back_inserter(near.hills), [&](const Hill& hill) {
        return Bounds::Around(hill.summit, hill.radius).intersects(bounds);
    });
    return near;
}

/// The world position of a pixel's centre, in an image of the tile that is `side` pixels wide.
Point positionOf(const TileFrame& frame, int side, int x, int y) {
    // Adding 0.5 aims at the pixel's centre. Pixel (0, 0) of 256 gives the shares -0.498 and
    // +0.498, just inside the north-western corner.
    return frame.center() + Point((x + 0.5) / side - 0.5, 0.5 - (y + 0.5) / side) * frame.side();
}

/// How much the ground rises per metre eastwards and northwards.
Point slopeAt(const City& city, const Point& position) {
    // The step is one metre, so the difference in height is the slope already and needs no
    // division.
    const double here = city.elevationAt(position);
    return {city.elevationAt(position + Point(1, 0)) - here,
            city.elevationAt(position + Point(0, 1)) - here};
}

// Keeps references to the city and the frame, so both must outlive it. One painter makes one
// picture.
class AerialPainter {
public:
    // At level 16 a tile is about 611.5 metres wide, which gives about 0.42 pixels per metre.
    AerialPainter(const City& city, const TileFrame& frame)
        : _city(city), _frame(frame), _scale(kAerialSide / frame.side()) {}

    Bytes paint() {
        // Shading comes before the roads and buildings, so it tints the land alone. Buildings
        // start one level before kFirstBuildingLevel.
        _paintLand();
        _shadeLand();
        _paintRoads();
        if (_frame.level() >= kFirstBuildingLevel - 1) _paintBuildings();
        return _canvas.toJpeg();
    }

private:
    // The path is taken by value and converted in place. `shift` is in metres, as it is added
    // before scaling.
    [[nodiscard]] Path _toPixels(Path path, const Point& shift = {}) const {
        for (Point& point : path) {
            const Point offset = (point + shift - _frame.center()) * _scale;
            point = {kAerialSide / 2.0 + offset.x, kAerialSide / 2.0 - offset.y};
        }
        return path;
    }

    void _fill(const Path& ring, Rgb color) {
        _canvas.fill(_toPixels(clipRing(ring, _frame.bounds())), color);
    }

    void _paintLand() {
        // Water covers the whole tile first, so whatever lies outside the coast is sea.
        _fill(_frame.bounds().ring(), kAerial.water);
        _fill(_city.coast, kAerial.land);
        for (const Area& area : _city.areas) {
            if (area.bounds.intersects(_frame.bounds()))
                _fill(area.ring, kAerial.colorOf(area.kind));
        }
    }

    /// Sunlight from the north-west, and a little grain.
    void _shadeLand() {
        const City hills = hillsNear(_city, _frame);
        // The seed depends on the tile's place alone, so painting a tile again gives the same
        // grain. Going through 32 unsigned bits keeps a negative column from overwriting the row's
        // half.
        Random grain(static_cast<std::uint64_t>(_frame.row()) << 32 |
                     static_cast<std::uint32_t>(_frame.column()));
        for (int y = 0; y < kAerialSide; ++y) {
            for (int x = 0; x < kAerialSide; ++x) {
                const Point slope = slopeAt(hills, positionOf(_frame, kAerialSide, x, y));
                // Ground that rises eastwards or falls northwards faces the light. A slope of
                // (0.2, -0.2) gives 0.45 * 0.4 = 0.18 before the grain, and the opposite slope
                // gives -0.18 and the dark tint.
                const double light = 0.45 * (slope.x - slope.y) + grain.between(-0.03, 0.03);
                _canvas.paintPixel(x, y, light > 0 ? 0xD8DDA8 : 0x0A1414,
                                   std::min(std::abs(light), 0.6));
            }
        }
    }

    void _paintRoads() {
        constexpr double kPavements = 4;
        constexpr double kTrackWidth = 9;

        // A road whose line runs just outside the tile can still reach into it with its width.
        const auto roads = _city.roadsIn(_frame.bounds().grownBy(widthOf(RoadClass::Motorway)));
        for (const Road* road : roads) {
            // Footpaths get no casing; the second loop still draws their fill.
            if (road->roadClass == RoadClass::Footpath) continue;
            _canvas.stroke(_toPixels(road->line), (widthOf(road->roadClass) + kPavements) * _scale,
                           kAerial.colorOf(road->roadClass).casing);
        }
        // Fills wait until the casings of all roads are drawn, so no casing cuts across another
        // road at a junction.
        for (const Road* road : roads) {
            _canvas.stroke(_toPixels(road->line), widthOf(road->roadClass) * _scale,
                           kAerial.colorOf(road->roadClass).fill);
        }
        _canvas.stroke(_toPixels(_city.railway), kTrackWidth * _scale, kAerial.railway.fill);
    }

    void _paintBuildings() {
        // East and south, away from the light of _shadeLand. A top at 50 metres throws its shadow
        // 7 metres each way.
        constexpr Point kShadowPerMetre{0.14, -0.14};
        constexpr double kLongestShadow = 25;
        constexpr std::array<Rgb, 5> kRoofs{0xC4C0B8, 0xA9ADB1, 0xB08468, 0xD9D6CF, 0x8C9496};

        // Includes buildings outside the tile whose shadow may fall into it.
        const auto buildings = _city.buildingsIn(_frame.bounds().grownBy(kLongestShadow));
        for (const Building& building : buildings) {
            // Three shifted copies of the outline stand in for the swept shadow, and they overlap
            // most near the walls.
            for (const double share : {0.35, 0.7, 1.0}) {
                _canvas.fill(_toPixels(building.outline, kShadowPerMetre * building.top * share),
                             kAerial.building.casing, 0.35);
            }
        }
        // Roofs wait for a second loop, so that no building's shadow lands on a neighbour's roof.
        for (const Building& building : buildings) {
            // Seeded with the area of the unclipped outline, so a building on a tile border gets
            // the same roof colour in both tiles.
            Random random(static_cast<std::uint64_t>(areaOf(building.outline)));
            _fill(building.outline, random.pick(kRoofs));
            // The courtyard has to follow the roof, which is filled across it.
            _fill(building.courtyard, blend(kAerial.housing, kAerial.building.casing, 0.5));
        }
    }

    const City& _city;
    const TileFrame& _frame;
    /// Pixels per metre.
    double _scale;
    Canvas _canvas{kAerialSide, kAerialSide};
};

}  // namespace

Bytes makeAerialTile(const City& city, const TileFrame& frame) {
    return AerialPainter(city, frame).paint();
}

Bytes makeNormalMapTile(const City& city, const TileFrame& frame) {
    // Maps -1 to 0, 0 to 128 and 1 to 255.
    const auto toByte = [](double component) {
        return static_cast<Rgb>(std::lround(127.5 * (1 + component)));
    };

    const City hills = hillsNear(city, frame);
    Canvas canvas(kNormalMapSide, kNormalMapSide);
    for (int y = 0; y < kNormalMapSide; ++y) {
        for (int x = 0; x < kNormalMapSide; ++x) {
            // The outermost pixels lie on the tile's edge, where they equal the neighbour's.
            const Point share = Point(x, y) / (kNormalMapSide - 1.0) - 0.5;
            // The share of y is negated because rows run southwards.
            const Point slope =
                slopeAt(hills, frame.center() + Point(share.x, -share.y) * frame.side());
            // The normal is (-slope.x, -slope.y, 1) scaled to length 1. Flat ground gives (0, 0,
            // 1), which is stored as 0x8080FF.
            const double up = 1 / std::sqrt(1 + slope.dot(slope));
            canvas.paintPixel(
                x, y, toByte(-slope.x * up) << 16 | toByte(-slope.y * up) << 8 | toByte(up));
        }
    }
    return canvas.toPng();
}

}  // namespace zarvo::sample
