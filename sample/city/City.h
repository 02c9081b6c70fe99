#pragma once

#include <cstdint>
#include <vector>

#include "sample/city/Geometry.h"
#include "sample/city/Name.h"

namespace zarvo::sample {

/// From the least to the most important.
enum class RoadClass { Footpath, Local, Secondary, Primary, Motorway };

/// From kerb to kerb.
[[nodiscard]] double widthOf(RoadClass roadClass);

struct Road {
    RoadClass roadClass = RoadClass::Local;
    Name name{};
    /// The centre line. Roads meet where these cross or touch, which need not be at a point.
    Path line{};
    Bounds bounds{};
};

/// In painting order: each kind covers the ones before it.
enum class AreaKind { Forest, Housing, Commerce, Industry, Campus, Park, Plaza, Water, Island };

struct Area {
    AreaKind kind = AreaKind::Park;
    Path ring{};
    Bounds bounds{};
};

/// How a block is built on.
enum class Fabric { Towers, Courtyards, Houses, Slabs, Sheds, Halls };

/// The ground between streets.
struct Block {
    Fabric fabric = Fabric::Houses;
    /// Convex, and clear of the pavements.
    Path lot{};
    Bounds bounds{};
    std::uint64_t seed = 0;
};

/// A prism with a flat roof. A tower is a second one that starts on top of its podium.
struct Building {
    Fabric fabric = Fabric::Houses;
    /// Convex.
    Path outline{};
    /// Empty for a solid building.
    Path courtyard{};
    /// Above the ground.
    double bottom = 0;
    double top = 0;
};

enum class PlaceKind {
    City,
    Town,
    Neighbourhood,
    Water,
    Peak,
    Park,
    Station,
    Civic,
    Museum,
    School,
    Hospital,
    Hotel,
    Shop,
    Restaurant,
    Cafe,
};

struct Place {
    PlaceKind kind = PlaceKind::Shop;
    Name name{};
    Point position{};
    /// The coarsest map level at which it is worth showing.
    int level = 0;
};

struct Hill {
    Point summit{};
    double radius = 0;
    double height = 0;
};

/// Nuri, an invented river city on an invented island. Positions, lengths and heights are
/// EPSG:3857 metres. It is the same in every process, and any thread may read it.
struct City {
    /// The crossroads at City Hall: 126.978 E, 37.5665 N.
    static constexpr Point kCenter{14135126.302, 4518366.510};

    /// Made on first use.
    [[nodiscard]] static const City& Get();

    Path coast{};
    /// In painting order.
    std::vector<Area> areas{};
    /// By rising class.
    std::vector<Road> roads{};
    Path railway{};
    std::vector<Block> blocks{};
    std::vector<Place> places{};
    std::vector<Hill> hills{};

    /// Those whose bounds meet `bounds`.
    [[nodiscard]] std::vector<const Road*> roadsIn(const Bounds& bounds) const;
    /// Those whose bounds meet `bounds`. They are made anew on each call, so ask for no more than
    /// is needed.
    [[nodiscard]] std::vector<Building> buildingsIn(const Bounds& bounds) const;
    /// Above the sea.
    [[nodiscard]] double elevationAt(const Point& position) const;
};

}  // namespace zarvo::sample
