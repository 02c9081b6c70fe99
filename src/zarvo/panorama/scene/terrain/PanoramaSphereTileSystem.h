#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "zarvo/panorama/scene/PanoramaInfo.h"
#include "zarvo/panorama/scene/terrain/SphereGrid.h"
#include "zarvo/scene/terrain/TileSystemBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::terrain {

class PanoramaSphere;
class PanoramaSphereTileNode;

/// Sent besides the TileSystemEvents.
enum class PanoramaTileSystemEvent : std::uint32_t {
    /// The tree of another panorama has been started. The payload is its preview node.
    PreviewNodeCreated = 6,
};

struct PanoramaTileInfoPerLevel : TileInfoPerLevel {
    /// Radians. A narrower view shows the next level.
    double fov = 0;
};

/// Cuts the sphere into the tiles of SphereGrid.h, as finely as the camera's field of view calls
/// for. It builds a tree for each panorama, within which a key always names the same node.
class PanoramaSphereTileSystem final : public TileSystemBase {
public:
    using Node = std::shared_ptr<PanoramaSphereTileNode>;

    PanoramaSphereTileSystem(ITerrain* terrain, view::IRenderView& view,
                             std::shared_ptr<const PanoramaSphere> sphere);

    void initialize() override;
    void release() override;
    void update(const std::shared_ptr<traverser::ITileTraverser>& traverser) override;
    void traverse(const std::shared_ptr<traverser::ITileTraverser>&) override {}

    std::shared_ptr<ITileNode> findNode(const TileKey& key) const override;
    std::shared_ptr<ITileNode> findNodeOrParent(const TileKey& key) const override;
    Vector3d getTileCenter(const TileKey&) const override { return _tileCenter; }
    /// For an angle in radians above the horizon.
    int getRow(int level, double angle) const override;
    /// For an angle in radians from the picture's left edge.
    int getColumn(int level, double angle) const override;
    /// The function follows the current panorama, so the tile system must outlive it.
    std::shared_ptr<TileUriFunc> getTileUriFunc(
        const std::shared_ptr<TileUriFuncData>& data) const override;

    /// A level beyond the finest gives the finest.
    const PanoramaTileInfoPerLevel& getTileInfoPerLevel(int level) const override;
    int getCurrentLevel() const override;
    void calculateHeightPerLevel() override;
    void calculateViewSizePerLevel() override;

    /// Starts the tree of a panorama at its node position, unless it is the one that is there.
    void reset(const std::shared_ptr<panorama::PanoramaInfo>& info);
    /// Moves the tree to the panorama's own position.
    void correctNodePositions();
    /// The node of the key, made if need be, as a fresh leaf.
    Node getNode(const TileKey& key, int slot);
    /// Forgets the key's node, unless the tree is that of another panorama by now.
    void removeRegisteredNode(const TileKey& key, const std::string& panoramaId);

    /// The tiles that are in the tree now, parents first. The preview node is not among them.
    [[nodiscard]] NodeList getLiveNodes() const;
    /// Null before the first panorama.
    [[nodiscard]] const Node& getPreviewNode() const { return _previewNode; }
    [[nodiscard]] const std::string& getPanoramaId() const { return _info->getPanoId(); }

    [[nodiscard]] int getTileCountInRow(int level) const { return sphere::columnCount(level); }
    [[nodiscard]] int getTileCountInColumn(int level) const { return sphere::rowCount(level); }
    [[nodiscard]] double getFovAtLevel(int level) const { return getTileInfoPerLevel(level).fov; }
    [[nodiscard]] view::IRenderView& getView() const { return _view; }

private:
    void _dropTree();

    view::IRenderView& _view;
    std::shared_ptr<const PanoramaSphere> _sphere;
    std::array<PanoramaTileInfoPerLevel, sphere::kLevelCount> _levels;

    std::shared_ptr<panorama::PanoramaInfo> _info = std::make_shared<panorama::PanoramaInfo>();
    Vector3d _tileCenter;
    Node _previewNode;
    std::vector<Node> _roots;
    std::map<TileKey, Node> _nodes;
};

}  // namespace zarvo::scene::terrain
