#pragma once

#include <array>
#include <memory>
#include <string>

#include "zarvo/panorama/scene/PanoramaInfo.h"
#include "zarvo/scene/terrain/TileNodeBase.h"

namespace zarvo::scene::terrain {

class PanoramaSphereTileSystem;

/// One tile of a panorama. Every node stands at the sphere's centre; its bound is around its patch.
/// It keeps its children after a merge, and uses them again at the next split.
class PanoramaSphereTileNode final : public TileNodeBase {
public:
    PanoramaSphereTileNode(std::shared_ptr<physics::bound::IBoundingVolume> bound,
                           PanoramaSphereTileSystem& tileSystem)
        : TileNodeBase(std::move(bound)), _tileSystem(&tileSystem) {}

    /// Makes it a leaf, out of view, for a tile of that panorama. `slot` is its place in its
    /// parent.
    void initialize(const Vector3d& center, const std::string& panoramaId, const TileKey& key,
                    int slot);
    using TileNodeBase::initialize;
    void release() override;

    /// Splits down to the current level where the camera looks, and merges what is finer.
    void update(const std::shared_ptr<traverser::ITileTraverser>& traverser) override;
    void acceptTraverser(const std::shared_ptr<traverser::ITileTraverser>&) override {}

    bool isInNode(const Vector3d& point) const override;
    int getChildrenCount() const override { return static_cast<int>(_children.size()); }
    std::shared_ptr<ITileNode> getChildren(int index) const override { return _children.at(index); }
    std::shared_ptr<ITileNode> getParent() const override { return _parent.lock(); }
    std::shared_ptr<ITileNode> findChild(const Vector3d& point) override;
    void findChildren(std::vector<std::shared_ptr<ITileNode>>& found,
                      const Vector3d& point) override;

    [[nodiscard]] const std::string& getPanoramaId() const { return _panoramaId; }
    /// Moves the node, its children and their bounds.
    void correctPosition(const Vector3d& position);

private:
    void _followCamera(const std::shared_ptr<ITileNode>& self, bool inView);
    void _makeChildren();
    void _removeChildren();

    std::string _panoramaId = INVALID_PANOID;
    std::array<std::shared_ptr<PanoramaSphereTileNode>, 4> _children;
    std::weak_ptr<PanoramaSphereTileNode> _parent;
    /// Null after `release`.
    PanoramaSphereTileSystem* _tileSystem;
};

}  // namespace zarvo::scene::terrain
