#pragma once

#include <map>
#include <memory>
#include <memory_resource>
#include <unordered_set>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::scene::traverser {

// These are refilled every frame, so the traverser recycles their entries through a pool.
using TileNodeSet = std::pmr::unordered_set<std::shared_ptr<terrain::ITileNode>>;
using TileNodeTable = std::pmr::map<TileKey, std::shared_ptr<terrain::ITileNode>>;

/// Gathers the visible nodes and the leaves during a tile system's update, for the loading
/// policies to read afterwards. Owned by the terrain; engine thread only.
class ITileTraverser : public virtual base::object::IObject {
public:
    /// Whether the node's bound is in the camera's frustum.
    [[nodiscard]] virtual bool enterNode(const std::shared_ptr<terrain::ITileNode>& node) const = 0;

    /// Records a visible node. Of two nodes with one key, the table keeps the first.
    virtual void addNode(const std::shared_ptr<terrain::ITileNode>& node) = 0;
    virtual void addLeafNode(const std::shared_ptr<terrain::ITileNode>& node) = 0;
    [[nodiscard]] virtual bool isVisibleNode(
        const std::shared_ptr<terrain::ITileNode>& node) const = 0;

    /// Forgets the visible nodes and the leaves; the created nodes and the camera stay.
    virtual void reset() = 0;

    /// The highest point among the leaves, or 0 where heights are not followed.
    [[nodiscard]] virtual float getMaxHeight() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<const node::camera::ICamera>& getCamera() const = 0;
    virtual void setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) = 0;

    [[nodiscard]] virtual const TileNodeSet& getVisibleNodes() const = 0;
    [[nodiscard]] virtual const TileNodeTable& getVisibleNodeKeyTable() const = 0;
    [[nodiscard]] virtual const TileNodeSet& getLeafNodes() const = 0;

    [[nodiscard]] virtual const std::vector<std::shared_ptr<terrain::ITileNode>>& getCreatedNodes()
        const = 0;
    virtual void setCreatedNodes(const std::vector<std::shared_ptr<terrain::ITileNode>>& nodes) = 0;
};

}  // namespace zarvo::scene::traverser
