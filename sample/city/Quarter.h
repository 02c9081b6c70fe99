#pragma once

#include "sample/city/City.h"

namespace zarvo::sample {

class Planner;

/// What a quarter is for, with its letter on the zoning plan.
enum class Zone : char {
    Downtown = 'D',
    OldTown = 'O',
    Residential = 'R',
    Apartments = 'A',
    Industrial = 'I',
    University = 'U',
    Park = 'P',
};

/// A convex piece of the plan with roads all round it.
struct Parcel {
    /// Along the middle of those roads.
    Path edge{};
    /// What they leave to build on; may be empty.
    Path lot{};

    /// What lies on one side of a new road.
    [[nodiscard]] Parcel part(const HalfPlane& side, RoadClass road) const;
};

/// From the middle of a road to the building line.
[[nodiscard]] double setbackOf(RoadClass roadClass);
[[nodiscard]] AreaKind groundOf(Zone zone);

/// Adds the place that names a whole quarter. A prominent one shows a level earlier.
void nameQuarter(Planner& planner, Zone zone, const Name& stem, const Point& center,
                 bool isProminent);
/// Fills a parcel with streets, blocks and places, or with the paths and pond of a park.
void layOutQuarter(Planner& planner, Zone zone, const Name& stem, const Parcel& parcel);

}  // namespace zarvo::sample
