/*
 * Tests point and polyline labels for overlap with each other and with the ray's pick rectangle.
 * Points compare one box, while lines go through overlaps().
 */
#include "zarvo/physics/bound/LabelBound.h"

#include <algorithm>

#include "zarvo/math/intersection/Ray.h"

namespace zarvo::physics::bound {

namespace {

/// Whether the line's parts overlap the rectangle with these corners.
bool overlaps(const PolylineBound& line, const auto& min, const auto& max) {
    const auto touches = [&](const Box2f& box) { return box.intersect(min, max); };
    // The outer box rejects cheaply but also covers gaps beside a bent line, so a part must be
    // touched too. A line without parts overlaps nothing.
    return touches(line.box) && std::ranges::any_of(line.parts, touches);
}

}  // namespace

bool PointLabelBound::compete(const PointBound& other) const {
    return _bound.box.intersect(other.box);
}

bool PointLabelBound::compete(const PolylineBound& other) const {
    return overlaps(other, _bound.box.min, _bound.box.max);
}

bool PointLabelBound::pick(const Rayd& ray) const {
    return _bound.box.intersect(ray.pickMin, ray.pickMax);
}

bool PolylineLabelBound::compete(const PointBound& other) const {
    return overlaps(_bound, other.box.min, other.box.max);
}

bool PolylineLabelBound::compete(const PolylineBound& other) const {
    // Checks the outer boxes first, because lines of 3 and 4 parts may need 12 part comparisons.
    return _bound.box.intersect(other.box) &&
           std::ranges::any_of(other.parts, [this](const Box2f& part) {
               return overlaps(_bound, part.min, part.max);
           });
}

bool PolylineLabelBound::pick(const Rayd& ray) const {
    return overlaps(_bound, ray.pickMin, ray.pickMax);
}

}  // namespace zarvo::physics::bound
