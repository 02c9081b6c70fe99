/*
 * Turns the flat chunk list of a widget into one containment tree per group, and searches these
 * trees for the innermost component under a touch. build() reads the mesh and the group starts, so
 * both must be set before it. intersectRay() then takes the touch into widget pixels and from
 * there into the space of each group, while a single Search carries the best hit from group to
 * group.
 */
#include "zarvo/physics/bvh/GuiBVHNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/IPhysicsMesh.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::physics::bvh {

namespace {

using graphics::effect::EffectParameterType;
using graphics::renderable::IRenderable;

constexpr Box2d kWidgetSpace{-10000.0, -10000.0, 10000.0, 10000.0};

Box2d areaOf(const chunk::IChunk& chunk) {
    return {chunk.getBound()->getMin().xy(), chunk.getBound()->getMax().xy()};
}

// The chunk's index range must lie wholly inside the renderable's. With an offset of 100 and a
// length of 50, a chunk at 120 of length 30 is drawn, as it ends at 150; one at 130 of the same
// length is not.
bool draws(const IRenderable& renderable, const chunk::IChunk& chunk) {
    return chunk.getIndexOffset() >= renderable.getIndexOffset() &&
           chunk.getIndexOffset() + chunk.getIndexLength() <=
               renderable.getIndexOffset() + renderable.getIndexLength();
}

/// Undoes the renderable's pixel transform; a group that is scaled to nothing has no such point.
std::optional<Vector2d> toGroupSpace(const Vector2d& point, const IRenderable& renderable) {
    const Vector4f placement = renderable.getParameter(EffectParameterType::PixelTranslationScale);
    const Vector4f rotation = renderable.getParameter(EffectParameterType::PixelRotation);
    const Vector4f anchor = renderable.getParameter(EffectParameterType::PixelAnchor);

    const Vector2d translation(placement.x, placement.y);
    const Vector2d scale(placement.z, placement.w);
    if (scale.x == 0.0 || scale.y == 0.0) return std::nullopt;

    // The shader places a local point p at anchor + translation + scale x (p turned by the
    // inverse of this quaternion), so the quaternion as it is turns the point back.
    const Quaterniond turn(rotation.x, rotation.y, rotation.z, rotation.w);
    // With no turn, an anchor of 10, a translation of 5 and a scale of 2, a touch at x = 35
    // becomes (35 - 10 - 5) / 2 = 10.
    return turn * ((point - Vector2d(anchor.x, anchor.y) - translation) / scale);
}

}  // namespace

/// The best hit so far, over all groups.
class BilboardGuiBvhNode::Search {
public:
    /// Returns whether the point, in the group's space, is on a component below `parent`.
    bool visitChildren(const Node& parent, const IRenderable& renderable, const Vector2d& point) {
        bool hit = false;
        for (const Node& node : parent.children) {
            const bound::IBoundingVolume& bound = *node.chunk->getBound();
            // Skips the whole subtree, so contents cannot be hit through a container that is not
            // drawn or not under the point.
            if (!draws(renderable, *node.chunk) || !bound.containPoint({point, 0.0})) continue;
            // A component is offered only if nothing inside it was hit, so the inner one wins even
            // when the container's centre is nearer.
            if (!visitChildren(node, renderable, point))
                _offer(node, point - bound.getCenter().xy());
            hit = true;
        }
        return hit;
    }

    const Node* nearest = nullptr;
    double distance = std::numeric_limits<std::int32_t>::max();

private:
    void _offer(const Node& node, const Vector2d& fromCenter) {
        // Cut to whole pixels before squaring: an offset of (3.9, -0.5) counts as (3, 0) and gives
        // 9. Equal results keep the component found first.
        const double squared =
            Vector2d(std::trunc(fromCenter.x), std::trunc(fromCenter.y)).lengthSquared();
        if (squared < distance) {
            nearest = &node;
            distance = squared;
        }
    }
};

// The list is passed by reference, so a nested call consumes chunks and its caller goes on where
// it stopped. For an outer box, a box inside it and a box beside it, the root takes the first, the
// outer box takes the second and returns at the third, which the root then takes.
void BilboardGuiBvhNode::Node::place(std::span<const std::shared_ptr<chunk::IChunk>>& chunks) {
    while (!chunks.empty()) {
        const Box2d next = areaOf(*chunks.front());
        if (!area.contains(next)) return;

        const auto container = std::ranges::find_if(
            children, [&](const Node& child) { return child.area.contains(next); });
        if (container != children.end()) {
            container->place(chunks);
        } else {
            children.push_back({next, chunks.front(), {}});
            chunks = chunks.subspan(1);
        }
    }
}

BilboardGuiBvhNode::BilboardGuiBvhNode(const view::IRenderView* view,
                                       std::shared_ptr<bound::IBoundingVolume> bound)
    : BoundingVolumeHierachyBase(std::move(bound)), _view(view) {}

void BilboardGuiBvhNode::build() {
    _groups.clear();
    getBound()->fromExtremes({kWidgetSpace.min, -0.5}, {kWidgetSpace.max, 0.5});
    if (!getMesh()) return;

    const int count = getMesh()->getChunkCount();
    for (std::size_t i = 0; i < _groupStarts.size(); ++i) {
        // Starts beyond the list give empty groups instead of bad ranges: with 10 chunks, the
        // starts 0, 4 and 20 give the chunks 0 to 3, 4 to 9 and none.
        const int start = std::clamp(_groupStarts[i], 0, count);
        const int end =
            i + 1 < _groupStarts.size() ? std::clamp(_groupStarts[i + 1], start, count) : count;
        auto chunks = std::span(getMesh()->getChunks()).subspan(start, end - start);

        if (!chunks.empty() && !kWidgetSpace.contains(areaOf(*chunks.front()))) {
            throw std::logic_error("chunk is not exist.");
        }
        // Added for an empty group too, because groups and renderables are matched by index.
        _groups.push_back({kWidgetSpace, nullptr, {}});
        _groups.back().place(chunks);
    }
}

bool BilboardGuiBvhNode::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    const auto placement = getMesh() ? getMesh()->getPlacement() : std::nullopt;
    if (!placement) return false;
    const auto& renderables = getMesh()->getRenderables();
    const Vector2d touch = _getRayPosition(ray, placement->position);

    Search search;
    for (std::size_t i = 0; i < std::min(_groups.size(), renderables.size()); ++i) {
        if (const auto point = toGroupSpace(touch, *renderables[i])) {
            search.visitChildren(_groups[i], *renderables[i], *point);
        }
    }
    if (!search.nearest) return false;

    // Replaces the whole collision without comparing it with what was there. The distance is in
    // squared pixels from the component's centre, not a length along the ray.
    collision = {.distance = search.distance,
                 .position = placement->position,
                 .chunk = search.nearest->chunk,
                 .id = search.nearest->chunk->getId()};
    return true;
}

Vector2d BilboardGuiBvhNode::_getRayPosition(const Rayd& ray, const Vector3d& position) const {
    // The position's projection is the origin of the widget's pixels, so the touch becomes an
    // offset from it.
    return ray.screenPoint - _view->project(position).xy();
}

Vector2d GuiBVHNode::_getRayPosition(const Rayd& ray, const Vector3d&) const {
    return ray.screenPoint;
}

}  // namespace zarvo::physics::bvh
