#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/math/Forward.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/terrain/TileUriFunc.h"

namespace zarvo::scene::terrain {

/// The events of one update, sent in the order Changed, Created, Removed, CameraIn, CameraOut,
/// Updated. All but the last are sent only when there are nodes to report.
enum class TileSystemEvent : std::uint32_t {
    Created = 0,
    Removed = 1,
    CameraIn = 2,
    CameraOut = 3,
    Changed = 4,
    Updated = 5,
};

/// What a tiling scheme knows about one of its levels.
struct TileInfoPerLevel {
    /// The greatest camera height at which the level is current.
    double height = 0.0;
    /// Ground units per pixel.
    double resolution = 0.0;
    /// The root scale, halved once per level.
    double scale = 1.0;
    /// Half the extent of the ground seen straight down from `height`.
    Vector2d viewSize{};
    /// Tiles along one side of the world.
    std::int32_t tileCount = 0;
    /// Side length of a tile in ground units.
    double tileSize = 0.0;
};

/// Cuts the ground into a tree of square tiles that follows the camera, and tells the layers'
/// policies what changed. Owned by its terrain; engine thread only.
class ITileSystem : public virtual base::event::IEventDispatcher {
public:
    using NodeList = std::vector<std::shared_ptr<ITileNode>>;

    virtual void initialize() = 0;
    virtual void release() = 0;

    /// Splits and merges nodes for the traverser's camera, then dispatches the events.
    virtual void update(const std::shared_ptr<traverser::ITileTraverser>& traverser) = 0;

    /// Reports the visible nodes without changing the tree.
    virtual void traverse(const std::shared_ptr<traverser::ITileTraverser>& traverser) = 0;

    /// Empty when there is no such node.
    [[nodiscard]] virtual std::shared_ptr<ITileNode> findNode(const TileKey& key) const = 0;
    [[nodiscard]] virtual std::shared_ptr<ITileNode> findNodeOrParent(const TileKey& key) const = 0;

    /// The box of a tile, whether or not it has a node; overwritten by the next call.
    [[nodiscard]] virtual const Box3d& getNodeBound(const TileKey& key) = 0;
    [[nodiscard]] virtual Vector3d getTileCenter(const TileKey& key) const = 0;
    [[nodiscard]] virtual int getRow(int level, double y) const = 0;
    [[nodiscard]] virtual int getColumn(int level, double x) const = 0;

    using IEventDispatcher::toString;
    [[nodiscard]] virtual std::string toString(const TileKey& key) const = 0;

    [[nodiscard]] virtual std::shared_ptr<TileUriFunc> getTileUriFunc(
        const std::shared_ptr<TileUriFuncData>& data) const = 0;

    [[nodiscard]] virtual const TileInfoPerLevel& getTileInfoPerLevel(int level) const = 0;
    [[nodiscard]] virtual int getCurrentLevel() const = 0;
    [[nodiscard]] virtual int getLevelAtHeight(double height) const = 0;

    /// Recompute the per-level table after the viewport or the lens changed.
    virtual void calculateHeightPerLevel() = 0;
    virtual void calculateViewSizePerLevel() = 0;

    /// Called by the nodes while they update.
    virtual void addCreatedNode(const std::shared_ptr<ITileNode>& node) = 0;
    virtual void addRemovedNode(const std::shared_ptr<ITileNode>& node) = 0;
    virtual void addCameraInNode(const std::shared_ptr<ITileNode>& node) = 0;
    virtual void addCameraOutNode(const std::shared_ptr<ITileNode>& node) = 0;

    /// For listeners: the lists are emptied when the update returns.
    [[nodiscard]] virtual const NodeList& getCreatedNode() const = 0;
    [[nodiscard]] virtual const NodeList& getRemovedNode() const = 0;
    [[nodiscard]] virtual const NodeList& getCameraInNode() const = 0;
    [[nodiscard]] virtual const NodeList& getCameraOutNode() const = 0;

    [[nodiscard]] virtual ITerrain* getTerrain() const = 0;
};

}  // namespace zarvo::scene::terrain
