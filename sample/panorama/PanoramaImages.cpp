/*
 * Draws street panoramas by casting one ray per pixel into a small model of the city. `Scene`
 * gathers the buildings and roads around the camera once per picture, and its `look` returns the
 * nearest thing a ray meets, with distance, normal and colour. `render` keeps the colours and
 * encodes them as JPEG for the preview and the tiles. The depth image keeps distance and normal
 * instead, packed into the bits of a PNG's pixels. Both go through `lookAt`, so a position in one
 * picture means the same direction in the other.
 */
#include "sample/panorama/PanoramaImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>

#include "sample/city/City.h"
#include "sample/map/Palette.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::sample {
namespace {

constexpr double kReach = 180;  ///< How far buildings and roads are looked for, in metres.
constexpr double kFloorHeight = 3.2;
constexpr double kWindowPitch = 2.6;
// Of a storey, where its windows begin and end. The heads stay well below the camera's height, or
// every window of the street would end on the horizon and draw a line along it.
constexpr double kWindowSill = 0.3;
constexpr double kWindowHead = 0.65;
// The share of haze is distance / 450 and stops at 0.6, which is reached at 270 metres.
constexpr double kHazeDistance = 450;
constexpr int kJpegQuality = 88;
// The grid of level 1, which doubles both ways at level 2.
constexpr int kRootColumns = 8;
constexpr int kRootRows = 4;

constexpr std::array<Rgb, 6> kFacades{0xD9C7A7, 0xC4A182, 0xA8B3BD, 0xE6E0D4, 0x9C8F84, 0xCBB89A};
constexpr Rgb kRoof = 0x8A8580;
constexpr Rgb kGlass = 0x4A5A6E;
constexpr Rgb kAsphalt = 0x3A3D42;
constexpr Rgb kKerbLine = 0xE8E4D8;
constexpr Rgb kCentreLine = 0xE0B030;
constexpr Rgb kPavement = 0xB8B2A7;
constexpr Rgb kHaze = 0xD8DDE3;

// The colours that depend on when the panorama was taken. The others are the same in both.
struct Look {
    Rgb horizon;
    Rgb zenith;
    /// Mixed into every facade.
    Rgb tint;
};
constexpr Look kToday{0xDFE8F0, 0x4F86CC, 0xFFFFFF};
/// The earlier panorama was taken on an autumn evening.
constexpr Look kEarlier{0xF2CFA0, 0x6B7FB2, 0xF0B070};

// In the city's coordinates, x runs east, y north and z up, with the ground at z = 0.
struct Vector3 {
    double x = 0, y = 0, z = 0;
};

double dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Scales each channel by itself. The clamp keeps a bright channel from spilling into its
// neighbour's bits. For example, 0xB8 = 184 at a light of 0.94 gives 172.96, rounded to 173.
Rgb shade(Rgb color, double light) {
    const auto channel = [&](int shift) {
        const double value = ((color >> shift) & 0xFF) * light;
        return static_cast<Rgb>(std::clamp(value, 0.0, 255.0) + 0.5) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Starts out as sky at an infinite distance, so that whatever a ray meets is nearer.
struct Hit {
    double distance = std::numeric_limits<double>::infinity();
    Vector3 normal{};
    Rgb color = 0;
    bool isSky = true;
};

/// The roads around a place, cut into their straight pieces and filed by the ground cells that
/// each piece covers, so that a point of the ground is measured against the few pieces near it.
class RoadIndex {
public:
    RoadIndex(const std::vector<const Road*>& roads, const Point& center, double reach)
        : _origin(center.x - reach, center.y - reach),
          _cellsAcross(static_cast<int>(std::ceil(2 * reach / kCellSize))),
          _cells(static_cast<std::size_t>(_cellsAcross) * _cellsAcross) {
        // Pieces are numbered road by road, and the cells are filled in that order. In each cell
        // the pieces of one road therefore stand together, which `colourAt` needs to treat them as
        // a group.
        for (std::size_t road = 0; road < roads.size(); ++road) {
            const Path& line = roads[road]->line;
            const double half = widthOf(roads[road]->roadClass) / 2;
            for (std::size_t i = 1; i < line.size(); ++i) {
                // The box is widened by half the road's width, so a piece is filed under each cell
                // that its asphalt or kerb can touch, not just those its middle line crosses.
                _pieces.push_back({line[i - 1], line[i],
                                   Bounds::Of({line[i - 1], line[i]}).grownBy(half), half, road});
            }
        }
        // A reach of 180 gives 60 by 60 cells. Pieces that stick out of the square are filed in
        // the cells along its border.
        for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
            const Bounds& box = _pieces[piece].box;
            const auto [fromX, fromY] = _cellOf(box.min);
            const auto [toX, toY] = _cellOf(box.max);
            for (int y = fromY; y <= toY; ++y) {
                for (int x = fromX; x <= toX; ++x) {
                    _cells[static_cast<std::size_t>(y) * _cellsAcross + x].push_back(piece);
                }
            }
        }
        _everyPiece.resize(_pieces.size());
        std::iota(_everyPiece.begin(), _everyPiece.end(), std::size_t{0});
    }

    /// The colour of the ground at a point: the first road, in the city's order, whose asphalt
    /// holds it, else a kerb that it lies on, else `ground`.
    [[nodiscard]] Rgb colourAt(const Point& at, Rgb ground) const {
        const std::vector<std::size_t>& near = _piecesNear(at);
        Rgb color = ground;
        // Each turn handles one road, and the inner loop moves `i` past all its pieces. What
        // counts is the distance to the nearest of them, so no kerb appears where two pieces of a
        // road join.
        for (std::size_t i = 0; i < near.size();) {
            const Piece& first = _pieces[near[i]];
            // If no box holds the point, the distance stays far and neither test below succeeds.
            double distance = Bounds::kFar;
            for (; i < near.size() && _pieces[near[i]].road == first.road; ++i) {
                const Piece& piece = _pieces[near[i]];
                if (piece.box.contains(at)) {
                    distance = std::min(distance, distanceToSegment(at, piece.from, piece.to));
                }
            }
            // Asphalt ends the search, but a kerb is only remembered, since a later road may still
            // cover it. That keeps kerb lines from crossing a junction. With a half width of 4,
            // the centre line reaches to 0.12, the asphalt to 3.75 and the kerb to 4.
            if (distance < first.half - kKerbWidth) {
                return distance < kCentreLineHalfWidth ? kCentreLine : kAsphalt;
            }
            if (distance < first.half) color = kKerbLine;
        }
        return color;
    }

private:
    static constexpr double kCellSize = 6;
    static constexpr double kKerbWidth = 0.25;
    static constexpr double kCentreLineHalfWidth = 0.12;

    struct Piece {
        Point from;
        Point to;
        /// Around the piece, as wide as its road.
        Bounds box;
        // Half the road's full width, kerb included.
        double half;
        // The road's place in the constructor's list, used to tell where its group of pieces ends.
        std::size_t road;
    };

    [[nodiscard]] std::pair<int, int> _cellOf(const Point& point) const {
        const auto along = [&](double offset) {
            return std::clamp(static_cast<int>(std::floor(offset / kCellSize)), 0,
                              _cellsAcross - 1);
        };
        return {along(point.x - _origin.x), along(point.y - _origin.y)};
    }

    /// In the order of the roads, as the pieces were filed.
    [[nodiscard]] const std::vector<std::size_t>& _piecesNear(const Point& at) const {
        // A low ray meets the ground far beyond the square, and such a point is measured against
        // all pieces.
        const double across = _cellsAcross * kCellSize;
        if (at.x < _origin.x || at.y < _origin.y || at.x >= _origin.x + across ||
            at.y >= _origin.y + across) {
            return _everyPiece;
        }
        const auto [x, y] = _cellOf(at);
        return _cells[static_cast<std::size_t>(y) * _cellsAcross + x];
    }

    Point _origin;
    // Must stay declared before `_cells`, whose size is computed from it.
    int _cellsAcross;
    std::vector<Piece> _pieces;
    // Row by row, the cell (x, y) being at y * `_cellsAcross` + x. Holds indices into `_pieces`.
    std::vector<std::vector<std::size_t>> _cells;
    std::vector<std::size_t> _everyPiece;
};

/// What the camera of one panorama sees.
class Scene {
public:
    explicit Scene(const StreetPanorama& panorama)
        : _eye{panorama.position.x, panorama.position.y, Street::kCameraHeight},
          _angle(panorama.angle),
          _look(panorama.isPast ? kEarlier : kToday) {
        const City& city = City::Get();
        const Bounds around = Bounds::Around(panorama.position, kReach);
        for (auto& building : city.buildingsIn(around)) {
            // Centre and radius describe a circle around all corners, for the quick test in
            // `_misses`. They are worked out before the building is moved from.
            const Point center = centerOf(building.outline);
            double radius = 0;
            for (const Point& corner : building.outline) {
                radius = std::max(radius, (corner - center).length());
            }
            _buildings.push_back({std::move(building), center, radius});
        }
        _roads.emplace(city.roadsIn(around), Point{_eye.x, _eye.y}, kReach);
    }

    /// Clockwise from north and up from the horizon, in degrees.
    [[nodiscard]] Hit look(double heading, double elevation) const {
        // The ray has a length of 1, so the factors found along it are distances in metres.
        const double h = heading * std::numbers::pi / 180;
        const double e = elevation * std::numbers::pi / 180;
        const Vector3 ray{std::sin(h) * std::cos(e), std::cos(h) * std::cos(e), std::sin(e)};
        // The sky is the backdrop, the ground replaces it below the horizon, and each building
        // then replaces the hit only if it is nearer. The order of the buildings does not matter.
        Hit hit = _sky(ray);
        if (ray.z < 0) _ground(ray, hit);
        const double across = std::hypot(ray.x, ray.y);
        for (const auto& building : _buildings) {
            if (_misses(building, ray, across, hit.distance)) continue;
            _building(building.building, ray, hit);
        }
        // Haze comes last, when the final distance is known. A wall 90 metres away takes 90 / 450
        // = 0.2 of it.
        if (!hit.isSky) {
            hit.color = blend(hit.color, kHaze, std::min(0.6, hit.distance / kHazeDistance));
        }
        return hit;
    }

    /// The picture's column u and row v, both from 0 to 1.
    [[nodiscard]] Hit lookAt(double u, double v) const {
        // The left edge looks along the panorama's angle, u = 0.25 looks 90 degrees to its right,
        // and v = 0.5 is the horizon.
        return look(_angle + 360 * u, 90 - 180 * v);
    }

private:
    struct Placed {
        Building building;
        Point center;
        double radius;
    };

    /// Whether the ray passes the building's circle, or reaches it only beyond `distance`.
    [[nodiscard]] bool _misses(const Placed& placed, const Vector3& ray, double across,
                               double distance) const {
        // A ray straight up or down has no horizontal direction to divide by, so only a circle
        // around the camera itself can be met.
        if (across == 0) return (placed.center - Point{_eye.x, _eye.y}).length() > placed.radius;
        const Point toCenter{placed.center.x - _eye.x, placed.center.y - _eye.y};
        // The horizontal way to the point nearest the centre, and below it the distance by which
        // the ray passes the centre. With a centre 20 ahead, a radius of 4 and `across` at 0.5,
        // the circle begins at (20 - 4) / 0.5 = 32 along the ray, so a hit at 30 rules the
        // building out.
        const double along = (toCenter.x * ray.x + toCenter.y * ray.y) / across;
        const double aside = std::abs(toCenter.x * ray.y - toCenter.y * ray.x) / across;
        if (aside > placed.radius || along < -placed.radius) return true;
        // In three dimensions, the ray has gone `across` for each unit it travels.
        return (along - placed.radius) / across > distance;
    }

    [[nodiscard]] Hit _sky(const Vector3& ray) const {
        // The exponent brings in the zenith's colour quickly: 30 degrees up, z is 0.5 and the
        // share already 0.66. The lower limit of 0 matters because a negative base would give no
        // number.
        const double height = std::pow(std::max(ray.z, 0.0), 0.6);
        return {.color = blend(_look.horizon, _look.zenith, height)};
    }

    void _ground(const Vector3& ray, Hit& hit) const {
        // Where the ray comes down to z = 0. The caller makes sure that `ray.z` is negative, so
        // this is positive.
        const double t = -_eye.z / ray.z;
        const Point at{_eye.x + ray.x * t, _eye.y + ray.y * t};
        Rgb color = kPavement;
        // Paving slabs of a metre.
        if ((static_cast<long long>(std::floor(at.x)) + static_cast<long long>(std::floor(at.y))) %
                2 ==
            0) {
            // Every other slab is darker. Comparing the remainder with 0 also works for negative
            // coordinates, where an odd sum leaves -1.
            color = shade(color, 0.94);
        }
        hit = {.distance = t,
               .normal = {0, 0, 1},
               .color = _roads->colourAt(at, color),
               .isSky = false};
    }

    // Narrows down the stretch of the ray that is inside the building: each wall, then the bottom
    // and the top, can only move `enter` later or `exit` earlier. This takes the outline as convex
    // and counter-clockwise.
    void _building(const Building& building, const Vector3& ray, Hit& hit) const {
        double enter = -std::numeric_limits<double>::infinity();
        double exit = std::numeric_limits<double>::infinity();
        Vector3 normal{};
        int face = -1;
        const Path& ring = building.outline;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Point& a = ring[i];
            const Point& b = ring[(i + 1) % ring.size()];
            // Outwards, for a counter-clockwise ring.
            const Point outwards{b.y - a.y, a.x - b.x};
            // Positive if the camera is on the outer side of this wall's line.
            const double offset = outwards.x * (_eye.x - a.x) + outwards.y * (_eye.y - a.y);
            const double along = outwards.x * ray.x + outwards.y * ray.y;
            // The ray runs parallel to the wall, so it stays on the camera's side of it: outside
            // means a miss, inside means that this wall sets no limit.
            if (along == 0) {
                if (offset > 0) return;
                continue;
            }
            const double t = -offset / along;
            // Against the outward direction the ray is coming in, and the last such crossing is
            // where it enters. Otherwise it is going out, and the first such crossing counts.
            if (along < 0) {
                if (t > enter) {
                    enter = t;
                    const double length = outwards.length();
                    normal = {outwards.x / length, outwards.y / length, 0};
                    face = static_cast<int>(i);
                }
            } else {
                exit = std::min(exit, t);
            }
        }
        if (ray.z != 0) {
            const double toBottom = (building.bottom - _eye.z) / ray.z;
            const double toTop = (building.top - _eye.z) / ray.z;
            const double first = std::min(toBottom, toTop);
            // The ray is above or below the building when it passes the walls, and so comes in
            // through the roof or the underside. A face of -1 marks that, and the hit gets the
            // roof's colour.
            if (first > enter) {
                enter = first;
                normal = {0, 0, ray.z < 0 ? 1.0 : -1.0};
                face = -1;
            }
            exit = std::min(exit, std::max(toBottom, toTop));
        } else if (_eye.z < building.bottom || _eye.z > building.top) {
            return;
        }
        // Nothing to draw if the ray leaves before it has entered, if the entry is behind or at
        // the camera, or if something nearer has been hit.
        if (enter > exit || enter <= 0 || enter >= hit.distance) return;

        const Vector3 at{_eye.x + ray.x * enter, _eye.y + ray.y * enter, _eye.z + ray.z * enter};
        const Vector3 sun{-0.45, -0.55, 0.70};
        // Sides turned away from the sun keep 0.62 of their colour. A roof gets 0.62 + 0.38 * 0.70
        // = 0.886.
        const double light = 0.62 + 0.38 * std::max(0.0, dot(normal, sun));
        Rgb color = kRoof;
        if (face >= 0) {
            const Point& a = ring[face];
            // The outline's first corner picks the facade, so all walls of a building match, in
            // each tile that shows it. A corner at (10, 4) gives 82, and 82 % 6 = 4 takes the
            // fifth colour.
            const Point& start = ring[0];
            const auto pick =
                static_cast<std::size_t>(std::abs(std::floor(start.x * 7 + start.y * 3)));
            const Rgb wall = blend(kFacades[pick % kFacades.size()], _look.tint, 0.2);
            // Windows are counted from the wall's first corner and from the building's bottom. At
            // 4 metres along and 8 up, the bay is 1.4 / 2.6 = 0.54 and the storey 1.6 / 3.2 = 0.5,
            // which is inside a window.
            const double side = std::hypot(at.x - a.x, at.y - a.y);
            const double storey = std::fmod(at.z - building.bottom, kFloorHeight) / kFloorHeight;
            const double bay = std::fmod(side, kWindowPitch) / kWindowPitch;
            // The last condition leaves the top half metre of the wall without windows.
            const bool isWindow = storey > kWindowSill && storey < kWindowHead && bay > 0.2 &&
                                  bay < 0.8 &&
                                  at.z - building.bottom < building.top - building.bottom - 0.5;
            color = isWindow ? blend(kGlass, _look.horizon, 0.25) : wall;
        }
        hit = {.distance = enter, .normal = normal, .color = shade(color, light), .isSky = false};
    }

    Vector3 _eye;
    double _angle;
    Look _look;
    std::vector<Placed> _buildings;
    // Optional because it is built in the constructor's body, once the surroundings are known.
    std::optional<RoadIndex> _roads;
};

Bytes encode(const image::ImageData& image, image::ImageFormat format) {
    image::ImageEncoder encoder;
    encoder.setJpegQuality(kJpegQuality);
    const auto file = encoder.encode(image, format, /*flip=*/false);
    return {file->bytes().begin(), file->bytes().end()};
}

void put(image::ImageData& image, int x, int y, Rgb color) {
    std::uint8_t* pixel = image.getPixel(x, y);
    pixel[0] = static_cast<std::uint8_t>(color >> 16);
    pixel[1] = static_cast<std::uint8_t>(color >> 8);
    pixel[2] = static_cast<std::uint8_t>(color);
}

/// The part of the sphere from (u0, v0) across (du, dv), `width` by `height` pixels, one ray a
/// pixel.
Bytes render(const StreetPanorama& panorama, int width, int height, double u0, double v0, double du,
             double dv) {
    const Scene scene(panorama);
    image::ImageData image(width, height, image::PixelFormat::RGB);
    const double pixelU = du / width;
    const double pixelV = dv / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rays go through the middle of each pixel, so adjoining tiles continue evenly without
            // sharing a column.
            const double u = u0 + (x + 0.5) * pixelU;
            const double v = v0 + (y + 0.5) * pixelV;
            put(image, x, y, scene.lookAt(u, v).color);
        }
    }
    return encode(image, image::ImageFormat::JPEG);
}

/// Three bytes, most significant first.
void putValue(std::uint8_t* bytes, std::uint32_t value) {
    bytes[0] = static_cast<std::uint8_t>(value >> 16);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
    bytes[2] = static_cast<std::uint8_t>(value);
}

// Distances are stored on a logarithmic scale, finer near the camera. Of the codes up to 4095, 9
// metres gets log10(10) / log10(301) * 4095 = 1652, and 300 or more gets 4095. The lowest is 1,
// because 0 stands for the sky.
std::uint32_t depthCode(double distance) {
    constexpr double kLargest = (1 << PanoramaImages::kDepthBits) - 1;
    const double share = std::log10(std::min<double>(distance, PanoramaImages::kMaxDistance) + 1) /
                         std::log10(PanoramaImages::kMaxDistance + 1.0);
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(share * kLargest)));
}

// A signed number in four bits, as two's complement: 1 becomes 7, 0 stays 0 and -1 becomes -7,
// which the mask turns into 9.
std::uint32_t normalCode(double component) {
    constexpr int kMask = (1 << PanoramaImages::kNormalBits) - 1;
    constexpr int kLargest = (1 << (PanoramaImages::kNormalBits - 1)) - 1;
    return static_cast<std::uint32_t>(std::lround(component * kLargest)) & kMask;
}

}  // namespace

Bytes PanoramaImages::preview(const StreetPanorama& panorama) {
    return render(panorama, kPreviewWidth, kPreviewWidth / 2, 0, 0, 1, 1);
}

std::optional<Bytes> PanoramaImages::tile(const StreetPanorama& panorama, int level, int number) {
    // Checked before the shifts below, which are undefined for a negative count.
    if (level < 1 || level > 2) return std::nullopt;
    const int columns = kRootColumns << (level - 1);
    const int rows = kRootRows << (level - 1);
    if (number < 1 || number > columns * rows) return std::nullopt;
    // Number 10 is row 1, column 1 at level 1, but row 0, column 9 at level 2, where a row has 16
    // tiles.
    const int rowFromTop = (number - 1) / columns;
    const int column = (number - 1) % columns;
    return render(panorama, kTileSize, kTileSize, static_cast<double>(column) / columns,
                  static_cast<double>(rowFromTop) / rows, 1.0 / columns, 1.0 / rows);
}

Bytes PanoramaImages::depth(const StreetPanorama& panorama, int width, int height) {
    const Scene scene(panorama);
    image::ImageData image(width, height, image::PixelFormat::RGB);
    image.clear();
    // The last row is kept for the header.
    const int sampleRows = height - 1;
    for (int y = 0; y < sampleRows; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples lie at the pixel's corner, without the half pixel that `render` adds. With
            // 256 rows, row 128 is exactly the horizon.
            const Hit hit =
                scene.lookAt(static_cast<double>(x) / width, static_cast<double>(y) / height);
            std::uint32_t value = 0;
            if (!hit.isSky) {
                // From the lowest bit: 12 for the distance, then 4 each for the normal's x, y and
                // z, which fills the pixel's 24 bits. Ground 9 metres away has the normal (0, 0,
                // 1) and becomes 0x700674.
                value = depthCode(hit.distance) | normalCode(hit.normal.x) << kDepthBits |
                        normalCode(hit.normal.y) << (kDepthBits + kNormalBits) |
                        normalCode(hit.normal.z) << (kDepthBits + 2 * kNormalBits);
            }
            putValue(image.getPixel(x, y), value);
        }
    }
    // One value per pixel from the left, in the same three bytes as a sample. A reader finds the
    // bit widths and the largest distance here, so the order must not change.
    const std::array<std::uint32_t, 10> header{
        0, 0, 0, 0, 1, kDepthBits, kNormalBits, 0, kMaxDistance, 0};
    for (std::size_t i = 0; i < header.size(); ++i) {
        putValue(image.getPixel(i, sampleRows), header[i]);
    }
    // Must be a lossless format, since the slightest change to a byte would alter the packed
    // values.
    return encode(image, image::ImageFormat::PNG);
}

}  // namespace zarvo::sample
