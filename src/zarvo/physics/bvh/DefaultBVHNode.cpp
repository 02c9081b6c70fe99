/*
 * Finds the nearest triangle on a ray by trying the bound of each chunk first, then the triangles
 * of those whose bound is hit. The collision's distance is the limit: it shrinks with each hit and
 * carries over from chunk to chunk, so the caller sets it to the farthest hit it wants.
 */
#include "zarvo/physics/bvh/DefaultBVHNode.h"

#include <algorithm>

#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/physics/IPhysicsMesh.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/pick/Collision.h"

namespace zarvo::physics::bvh {

namespace {

/// Moves the collision to the chunk's nearest triangle, if that is nearer than it is.
bool intersectTriangles(pick::Collision& collision, const Rayd& ray, const chunk::IChunk& chunk) {
    const auto& vertices = chunk.getVertices();
    const auto& indices = chunk.getIndices();

    bool hit = false;
    // Leaves out an incomplete triangle at the end and copes with an empty list: 7 indices give k
    // = 0 and 3.
    for (std::uint32_t k = 0; k + 2 < indices.size(); k += 3) {
        const std::uint16_t a = indices[k], b = indices[k + 1], c = indices[k + 2];
        if (std::max({a, b, c}) >= vertices.size()) continue;

        double t = 0.0;
        const bool crossed =
            Intersectiond::Intersect(&t, ray, chunk::toPoint(vertices[a]),
                                     chunk::toPoint(vertices[b]), chunk::toPoint(vertices[c]));
        // Strictly nearer, so of equal distances the first found stays. Hits behind the origin are
        // dropped.
        if (crossed && t >= 0.0 && t < collision.distance) {
            collision.distance = t;
            collision.position = ray.pointAt(t);
            collision.indices = {k, k + 1, k + 2};
            hit = true;
        }
    }
    return hit;
}

}  // namespace

void DefaultBVHNode::build() {
    if (!getMesh()) return;
    for (const auto& chunk : getMesh()->getChunks()) {
        getBound()->extendBoundary(*chunk->getBound());
    }
}

bool DefaultBVHNode::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    if (!getMesh()) return false;

    bool hit = false;
    for (const auto& chunk : getMesh()->getChunks()) {
        if (!chunk->getBound()->intersectsRay(ray, 0.0, Intersectiond::ClippingFar)) continue;
        if (!intersectTriangles(collision, ray, *chunk)) continue;
        // Set only after a hit, so that the chunk and id belong to the same triangle as the
        // distance and indices.
        collision.chunk = chunk;
        collision.id = chunk->getId();
        hit = true;
    }
    return hit;
}

}  // namespace zarvo::physics::bvh
