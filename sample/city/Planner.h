#pragma once

#include "sample/city/City.h"
#include "sample/city/Random.h"

namespace zarvo::sample {

/// The drawing board of the city.
///
/// The plan is drawn with a ruler: it has City Hall at its origin and a river that runs due east.
/// Whatever is added here is bent on its way into the world, all of it alike, so the river
/// meanders and the streets follow it while everything that met on the plan still meets.
class Planner {
public:
    /// The middle of the river, on the plan.
    static constexpr double kRiverAxis = -735;

    [[nodiscard]] static Point ToWorld(const Point& onPlan);

    [[nodiscard]] Random& random() { return _random; }
    [[nodiscard]] Name inventName() { return _names.next(); }

    /// A ring round `center` whose radius wanders by about `roughness` of itself.
    [[nodiscard]] Path makeBlob(const Point& center, const Point& radii, double roughness,
                                int pointCount = 96);

    void setCoast(const Path& ring);
    void setRailway(const Path& line);
    void addRoad(RoadClass roadClass, Name name, const Path& line);
    void addArea(AreaKind kind, const Path& ring);
    void addBlock(Fabric fabric, const Path& lot);
    void addPlace(PlaceKind kind, Name name, const Point& position, int level);
    void addHill(const Point& summit, double radius, double height);

    [[nodiscard]] City finish();

private:
    City _city;
    Random _random{2024};
    NameMaker _names;
};

}  // namespace zarvo::sample
