/*
 * Keeps a set of hit records that is allocated once and then overwritten, with a count that says
 * how many at the front are valid.
 */
#include "zarvo/physics/pick/Collisions.h"

#include <algorithm>
#include <stdexcept>

namespace zarvo::physics::pick {

Collisions::Collisions(std::uint32_t capacity) : _hits(capacity) {
    // The vector starts with null pointers; the generator runs once per slot, so each gets a
    // record of its own.
    std::ranges::generate(_hits, [] { return std::make_shared<Collision>(); });
}

bool Collisions::compare(const ICollisions& other) const {
    if (_count == 0 || _count != other.getCollisionCount()) return false;
    // Hits are matched by id and position in the list: the same ids in another order do not
    // compare equal, while differing distances are ignored.
    for (std::uint32_t i = 0; i < _count; ++i) {
        if (_hits[i]->id != other.getCollision(i)->id) return false;
    }
    return _layer == other.getLayer();
}

void Collisions::copyFrom(const ICollisions& other) {
    // With a capacity of 4 and 6 hits in the other list, the first 4 are taken and the rest
    // dropped.
    _count = std::min(other.getCollisionCount(), static_cast<std::uint32_t>(_hits.size()));
    for (std::uint32_t i = 0; i < _count; ++i) {
        const Collision& source = *other.getCollision(i);
        Collision& hit = *_hits[i];
        hit.chunk = source.chunk;
        hit.id = source.id;
        hit.distance = source.distance;
        hit.position = source.position;
        hit.indices = source.indices;
    }
    _layer = other.getLayer();
    _screenPoint = other.getScreenPoint();
}

void Collisions::reset() {
    // Goes over all records, not just the counted ones, so that none keeps a chunk alive;
    // distances, positions and the screen point stay.
    for (const auto& hit : _hits) {
        hit->chunk.reset();
        hit->id.clear();
    }
    _count = 0;
    _layer.clear();
}

void Collisions::setCollisionCount(std::uint32_t count) {
    if (count > _hits.size()) throw std::logic_error("Out of range!");
    _count = count;
}

}  // namespace zarvo::physics::pick
