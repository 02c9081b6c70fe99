#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/physics/bvh/BoundingVolumeHierachyBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::physics::bvh {

/// Picks the innermost component of a widget that is attached to a map position.
///
/// Every component is a chunk whose bound is its rectangle in the widget's pixels, and containers
/// come before their contents. The chunks form groups; renderable i of the mesh draws group i.
class BilboardGuiBvhNode : public BoundingVolumeHierachyBase {
public:
    BilboardGuiBvhNode(const view::IRenderView* view,
                       std::shared_ptr<bound::IBoundingVolume> bound);

    /// The index of each group's first chunk, ascending; a group may be empty. For the next
    /// build().
    void setRootStartIndex(std::vector<int> indices) { _groupStarts = std::move(indices); }

    /// Throws std::logic_error if a group's first chunk lies over 10,000 pixels from the origin.
    void build() override;

    /// Of overlapping components, the one whose centre is nearest to the ray's screen point wins.
    bool intersectRay(pick::Collision& collision, const Rayd& ray) const override;

protected:
    /// The touch in the pixels that the widget is laid out in; `position` is where its shape
    /// stands.
    [[nodiscard]] virtual Vector2d _getRayPosition(const Rayd& ray, const Vector3d& position) const;

private:
    /// A component and those that lie inside it.
    struct Node {
        Box2d area;
        std::shared_ptr<chunk::IChunk> chunk;
        std::vector<Node> children;

        /// Takes chunks off the front of the list for as long as they lie inside.
        void place(std::span<const std::shared_ptr<chunk::IChunk>>& chunks);
    };

    class Search;

    const view::IRenderView* _view;
    std::vector<int> _groupStarts;
    /// One node per group, with no chunk of its own.
    std::vector<Node> _groups;
};

/// The same for a widget that is laid out directly on the screen.
class GuiBVHNode final : public BilboardGuiBvhNode {
public:
    using BilboardGuiBvhNode::BilboardGuiBvhNode;

private:
    Vector2d _getRayPosition(const Rayd& ray, const Vector3d& position) const override;
};

}  // namespace zarvo::physics::bvh
