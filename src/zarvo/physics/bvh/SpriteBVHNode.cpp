/*
 * Picks sprites in screen space: the ray counts only through its screen point and, for the
 * reported distance, its origin. Each chunk's anchor is shifted by the mesh's placement and turned
 * into a rectangle of whole pixels, which is tested against the truncated screen point.
 */
#include "zarvo/physics/bvh/SpriteBVHNode.h"

#include <cmath>

#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/IPhysicsMesh.h"
#include "zarvo/physics/bound/ConstantBounds.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/pick/Collision.h"

namespace zarvo::physics::bvh {

namespace {

/// The whole pixels that a sprite covers; offsets count upwards and the screen downwards.
base::toolkit::RectangleT<double> pixelsOf(const Vector3d& anchor, const Vector4f& offsets) {
    // Anchor (100.7, 50.2) with offsets (-8, 0, 8, 20) gives x = 100 - 8 = 92, y = 50 - 20 = 30,
    // width 16 and height 20.
    const auto [left, bottom, right, top] = offsets;
    return {std::trunc(std::trunc(anchor.x) + left), std::trunc(std::trunc(anchor.y) - top),
            std::trunc(right - left), std::trunc(top - bottom)};
}

}  // namespace

// The bound is the shared largest volume, not one fitted to the sprites, and the empty build()
// leaves it so.
SpriteBVHNode::SpriteBVHNode()
    : BoundingVolumeHierachyBase(bound::LargestBounds::GetLargestBound()) {}

bool SpriteBVHNode::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    const auto placement = getMesh() ? getMesh()->getPlacement() : std::nullopt;
    if (!placement) return false;
    const Vector3d& position = placement->position;
    const Vector2d pixel(std::trunc(ray.screenPoint.x), std::trunc(ray.screenPoint.y));

    bool hit = false;
    for (const auto& chunk : getMesh()->getChunks()) {
        const auto& vertices = chunk->getVertices();
        // Both the anchor and the offsets are read below, so a chunk with fewer than two vertices
        // cannot be hit.
        if (vertices.size() < 2) continue;

        const Vector3d anchor = position + ToVector3(vertices[0].xyz());
        if (!pixelsOf(anchor, vertices[1]).containPoint(pixel)) continue;

        // Written only on a hit; after a miss the record keeps its earlier contents, so callers
        // must go by the return value. The distance runs to the anchor, not to the pixel that was
        // hit.
        collision.position = anchor;
        collision.distance = anchor.distance(ray.origin);
        collision.chunk = chunk;
        collision.id = chunk->getId();
        hit = true;
    }
    return hit;
}

}  // namespace zarvo::physics::bvh
