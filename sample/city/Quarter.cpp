/*
 * Fills one parcel of the plan according to its zone. A park gets a pond and paths; other zones go
 * to a Subdivider, which cuts the parcel in two along a new street and recurses until a piece is
 * about one block, then makes it a building block, a green or one of two fixed landmarks. Each
 * parcel keeps two outlines: edge, along the middle of the roads, is measured and cut for streets,
 * while lot, set back from them, is what gets built on.
 */
#include "sample/city/Quarter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "sample/city/Planner.h"

namespace zarvo::sample {
namespace {

/// How the streets of a zone run.
struct Pattern {
    Fabric fabric = Fabric::Houses;
    /// The usual length and depth of a block.
    Point blockSize{};
    /// How far a street may stray from the regular grid, in blocks and in radians.
    double shift = 0;
    double skew = 0;
    /// How likely a block is to have a shop, a school or the like.
    double liveliness = 0;
};

// Downtown has no shift or skew, so its cuts are square and evenly spaced. Residential has no case
// of its own and takes the default.
Pattern patternOf(Zone zone) {
    switch (zone) {
        case Zone::Downtown: return {Fabric::Towers, {150, 118}, 0, 0, 0.85};
        case Zone::OldTown: return {Fabric::Courtyards, {135, 100}, 0.22, 0.11, 0.65};
        case Zone::Apartments: return {Fabric::Slabs, {270, 215}, 0.15, 0, 0.4};
        case Zone::Industrial: return {Fabric::Sheds, {300, 190}, 0.2, 0, 0.1};
        case Zone::University: return {Fabric::Halls, {260, 220}, 0.2, 0.15, 0.3};
        default: return {Fabric::Houses, {190, 92}, 0.12, 0.025, 0.2};
    }
}

struct Venue {
    PlaceKind kind;
    Name suffix;
    int level;
};

const Venue& pickVenue(Random& random) {
    using enum PlaceKind;
    // Both lists are built once and live until the program ends, so the returned reference stays
    // valid. The chance is drawn before the index, and one venue in four comes from the rare list
    // on average.
    static const std::vector<Venue> kRare{
        {Museum, {"미술관", " Gallery", "美術館", "美术馆"}, 16},
        {Museum, {"박물관", " Museum", "博物館", "博物馆"}, 16},
        {Civic, {"도서관", " Library", "図書館", "图书馆"}, 16},
        {Civic, {"우체국", " Post Office", "郵便局", "邮局"}, 17},
        {School, {"초등학교", " School", "小学校", "小学"}, 16},
        {Hospital, {"병원", " Hospital", "病院", "医院"}, 16},
        {Hotel, {"호텔", " Hotel", "ホテル", "酒店"}, 16},
    };
    static const std::vector<Venue> kCommon{
        {Cafe, {"다방", " Coffee", "珈琲", "咖啡"}, 17},
        {Cafe, {"제과", " Bakery", "製菓", "饼屋"}, 18},
        {Restaurant, {"식당", " Kitchen", "食堂", "餐厅"}, 17},
        {Restaurant, {"국수", " Noodles", "麺屋", "面馆"}, 18},
        {Shop, {"상회", " Store", "商店", "商店"}, 17},
        {Shop, {"서점", " Books", "書店", "书店"}, 18},
        {Hospital, {"약국", " Pharmacy", "薬局", "药店"}, 18},
    };
    return random.pick(random.chance(0.25) ? kRare : kCommon);
}

/// Halves a parcel with a street again and again, until the pieces are blocks.
class Subdivider {
public:
    Subdivider(Planner& planner, Zone zone, const Name& stem, const Parcel& parcel)
        : _planner(planner), _random(planner.random()), _pattern(patternOf(zone)), _stem(stem) {
        // Streets follow the longest side of the parcel. Half of the residential parcels are
        // turned by a right angle, and about three in ten outside Downtown by up to 0.5 radians
        // more. Downtown stops at the zone test and draws nothing here.
        const Point side = longestSideDirection(parcel.edge);
        _bearing = std::atan2(side.y, side.x);
        if (zone == Zone::Residential && _random.chance(0.5)) _bearing += std::numbers::pi / 2;
        if (zone != Zone::Downtown && _random.chance(0.3)) _bearing += _random.between(-0.5, 0.5);
    }

    void divide(const Parcel& parcel) {
        constexpr double kSmallestLot = 500;
        // Slivers and empty lots end here with neither a block nor a green; the street that cut
        // them off is already laid.
        if (areaOf(parcel.lot) < kSmallestLot) return;

        const auto blocksAlong = [&](double angle, double size) {
            const auto [low, high] = extentAlong(parcel.edge, direction(angle));
            return std::round((high - low) / size);
        };
        const double square = _bearing + std::numbers::pi / 2;
        const double columns = blocksAlong(_bearing, _pattern.blockSize.x);
        const double rows = blocksAlong(square, _pattern.blockSize.y);
        // Below two blocks both ways the piece is done. Otherwise the direction with the greater
        // nominal length is cut: a 620 by 480 Downtown rectangle counts 4 columns and 4 rows, 600
        // against 472, so a street goes across its length. A direction with fewer than two blocks
        // is never cut.
        if (columns < 2 && rows < 2) return _develop(parcel.lot);

        const bool cutsLength = rows < 2 || (columns >= 2 && columns * _pattern.blockSize.x >
                                                                 rows * _pattern.blockSize.y);
        const HalfPlane side =
            cutsLength ? _chooseCut(parcel, _bearing, columns) : _chooseCut(parcel, square, rows);
        _addStreet(chordOf(parcel.edge, side));
        divide(parcel.part(side, RoadClass::Local));
        divide(parcel.part(side.opposite(), RoadClass::Local));
    }

private:
    HalfPlane _chooseCut(const Parcel& parcel, double angle, double blockCount) {
        const Point normal = direction(angle + _random.between(-_pattern.skew, _pattern.skew));
        const auto [low, high] = extentAlong(parcel.edge, normal);
        // Whole blocks are left on each side, give or take the shift: 5 blocks without shift are
        // cut at 2/5 of the extent, not in the middle. With at least 2 blocks and a shift of at
        // most 0.22 the cut stays strictly between low and high, so both parts shrink and the
        // recursion ends.
        const double before =
            std::floor(blockCount / 2) + _random.between(-_pattern.shift, _pattern.shift);
        return {normal * std::lerp(low, high, before / blockCount), normal};
    }

    void _addStreet(const Path& line) {
        constexpr double kShortestNamed = 190;
        if (line.empty()) return;

        Name name;
        // Streets up to 190 long stay nameless and use up no number, so the numbered ones run on
        // without gaps.
        if (lengthOf(line) > kShortestNamed) {
            const std::string n = std::to_string(++_streetCount);
            name = _stem + Name{n + "길", " " + n + "-gil", n + "通り", n + "街"};
        }
        _planner.addRoad(RoadClass::Local, std::move(name), line);
    }

    void _develop(const Path& lot) {
        constexpr double kSmallestBuilt = 1500;
        // Where City Hall and its square lie, on the plan.
        constexpr Point kSquare{70, -60};
        constexpr Point kCityHall{220, -60};

        // The tests use the lot's bounding box, which equals an upright rectangle but is larger
        // than a turned lot. Both points lie in a Downtown quarter, where streets are neither
        // turned nor skewed. The square is tested first, so a lot holding both points becomes the
        // plaza.
        const Bounds bounds = Bounds::Of(lot);
        if (bounds.contains(kSquare)) {
            _planner.addArea(AreaKind::Plaza, lot);
            _planner.addPlace(PlaceKind::Park, {"누리광장", "Nuri Square", "ヌリ広場", "努里广场"},
                              centerOf(lot), 16);
        } else if (bounds.contains(kCityHall)) {
            _planner.addBlock(Fabric::Courtyards, lot);
            _planner.addPlace(PlaceKind::Civic, {"누리시청", "City Hall", "ヌリ市庁", "努里市厅"},
                              centerOf(lot), 14);
        } else if (areaOf(lot) < kSmallestBuilt || _random.chance(0.025)) {
            // Lots under 1500 become green without a draw, larger ones with a chance of 1 in 40.
            _planner.addArea(AreaKind::Park, lot);
        } else {
            _planner.addBlock(_pattern.fabric, lot);
            if (_random.chance(_pattern.liveliness)) _addVenue(lot);
        }
    }

    void _addVenue(const Path& lot) {
        constexpr int kLandmarkLevel = 16;

        const Venue& venue = pickVenue(_random);
        // This lies 60% of the way from the centre to a random corner. Picking needs a lot with
        // points, which holds because _develop sends only lots of at least 1500 in area.
        const Point nearCorner = _random.pick(lot) * 0.6 + centerOf(lot) * 0.4;
        // Each quarter has one landmark, which shows a level early.
        const bool isLandmark = venue.level == kLandmarkLevel && !std::exchange(_hasLandmark, true);
        // The bool counts as 0 or 1, so the first level 16 venue is placed at 15 and later ones at
        // 16. A cafe at 17 fails the level test first and leaves the flag untouched.
        _planner.addPlace(venue.kind, _planner.inventName() + venue.suffix, nearCorner,
                          venue.level - isLandmark);
    }

    Planner& _planner;
    Random& _random;
    Pattern _pattern;
    // Held by reference, so the caller's name must outlive this object.
    const Name& _stem;
    double _bearing = 0;
    int _streetCount = 0;
    bool _hasLandmark = false;
};

/// A pond with a walk round it, and a winding path from there to each corner.
void layOutPark(Planner& planner, const Parcel& parcel) {
    const Bounds bounds = Bounds::Of(parcel.lot);
    const Point center = centerOf(parcel.lot);
    const Point size = bounds.max - bounds.min;

    // Before roughness the pond reaches at most about 0.235 of the size from the centre, which
    // leaves it room inside the walk at 0.35.
    planner.addArea(AreaKind::Water, planner.makeBlob(center + size * 0.06, size * 0.15, 0.26));
    const Path walk = planner.makeBlob(center, size * 0.35, 0.1);
    planner.addRoad(RoadClass::Footpath, {}, closed(walk));

    for (const Point& corner : parcel.edge) {
        // Corners come from the edge, not the lot, so each path runs out to the middle of the
        // surrounding road.
        const Point start = *std::ranges::min_element(
            walk, {}, [&](const Point& point) { return point.distance(corner); });
        Path path;
        // 1/16 is exact in binary, so share reaches exactly 1 and the path ends on the corner. The
        // sway is a full sine wave, zero at both ends: over 200 units it bends 18 to the left at a
        // quarter and 18 to the right at three quarters.
        for (double share = 0; share <= 1; share += 1.0 / 16) {
            const double sway = 0.09 * std::sin(2 * std::numbers::pi * share);
            path.push_back(start + (corner - start) * share + turnedLeft(corner - start) * sway);
        }
        planner.addRoad(RoadClass::Footpath, {}, path);
    }
}

}  // namespace

Parcel Parcel::part(const HalfPlane& side, RoadClass road) const {
    // The edge is cut along the middle of the new road and the lot further in by its setback.
    // Calling this for a side and its opposite leaves a strip of two setbacks between the lots.
    // The lot's other sides already have theirs.
    return {clipRing(edge, side), clipRing(lot, side.shrunkBy(setbackOf(road)))};
}

double setbackOf(RoadClass roadClass) {
    // A road 12 wide gives 11.5: 6 to its own edge and 5.5 beyond.
    return 0.75 * widthOf(roadClass) + 2.5;
}

AreaKind groundOf(Zone zone) {
    switch (zone) {
        case Zone::Downtown: return AreaKind::Commerce;
        case Zone::Industrial: return AreaKind::Industry;
        case Zone::University: return AreaKind::Campus;
        case Zone::Park: return AreaKind::Park;
        // Old town, residential and apartment quarters share this ground.
        default: return AreaKind::Housing;
    }
}

void nameQuarter(Planner& planner, Zone zone, const Name& stem, const Point& center,
                 bool isProminent) {
    if (zone == Zone::Park) {
        planner.addPlace(PlaceKind::Park, stem + Name{"공원", " Park", "公園", "公园"},
                         center - Point(70, 75), 14);
    } else if (zone == Zone::University) {
        planner.addPlace(PlaceKind::School, stem + Name{"대학교", " University", "大学", "大学"},
                         center, 14);
    } else {
        // Prominence matters only here: 13 instead of 15. Parks and universities are placed at 14
        // either way.
        planner.addPlace(PlaceKind::Neighbourhood, stem + Name{"동", "-dong", "洞", "洞"}, center,
                         isProminent ? 13 : 15);
    }
}

void layOutQuarter(Planner& planner, Zone zone, const Name& stem, const Parcel& parcel) {
    if (zone == Zone::Park) return layOutPark(planner, parcel);
    Subdivider(planner, zone, stem, parcel).divide(parcel);
}

}  // namespace zarvo::sample
