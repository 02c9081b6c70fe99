/*
 * Holds what a terrain update finds until the next reset. The visible nodes, their key table and
 * the leaves draw their memory from one pool, while the created nodes and the camera are set from
 * outside and outlast a reset. The variant with heights extends the base's leaf recording and
 * reset, so both parts have to run.
 */
#pragma once

#include <memory>
#include <memory_resource>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::traverser {

/// The traverser of a terrain without heights. Once warm, it allocates nothing.
class TileTraverser : public base::object::ObjectBase<ITileTraverser> {
public:
    bool enterNode(const std::shared_ptr<terrain::ITileNode>& node) const override;
    void addNode(const std::shared_ptr<terrain::ITileNode>& node) override;
    void addLeafNode(const std::shared_ptr<terrain::ITileNode>& node) override;
    bool isVisibleNode(const std::shared_ptr<terrain::ITileNode>& node) const override;
    void reset() override;
    float getMaxHeight() const override { return 0.0f; }

    const std::shared_ptr<const node::camera::ICamera>& getCamera() const override {
        return _camera;
    }
    void setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) override {
        _camera = camera;
    }

    const TileNodeSet& getVisibleNodes() const override { return _visibleNodes; }
    const TileNodeTable& getVisibleNodeKeyTable() const override { return _visibleNodesByKey; }
    const TileNodeSet& getLeafNodes() const override { return _leafNodes; }

    const std::vector<std::shared_ptr<terrain::ITileNode>>& getCreatedNodes() const override {
        return _createdNodes;
    }
    void setCreatedNodes(const std::vector<std::shared_ptr<terrain::ITileNode>>& nodes) override {
        _createdNodes = nodes;
    }

private:
    // Declared before the containers, because members are destroyed in reverse order and the
    // containers give their entries back to the pool when they go. It takes no locks, so one
    // thread at a time may change them.
    std::pmr::unsynchronized_pool_resource _pool;
    TileNodeSet _visibleNodes{&_pool};
    TileNodeTable _visibleNodesByKey{&_pool};
    TileNodeSet _leafNodes{&_pool};
    std::vector<std::shared_ptr<terrain::ITileNode>> _createdNodes;
    std::shared_ptr<const node::camera::ICamera> _camera;
};

/// The traverser of a terrain with heights: it also finds the highest point among the leaves.
class Tile3dTraverser final : public TileTraverser {
public:
    void addLeafNode(const std::shared_ptr<terrain::ITileNode>& node) override;
    void reset() override;
    float getMaxHeight() const override { return _maxHeight; }

private:
    // For leaves that top out at -5 and 12 this ends at 12; for -5 and -2 it stays 0.
    float _maxHeight = 0.0f;
};

}  // namespace zarvo::scene::traverser
