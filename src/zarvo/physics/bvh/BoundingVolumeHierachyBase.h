/*
 * Holds the bound and the mesh for the picking nodes that derive from it, and by default answers
 * as a tree of one node: a leaf at depth 0.
 */
#pragma once

#include <memory>
#include <utility>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/physics/bvh/IBoundingVolumeHierachy.h"

namespace zarvo::physics::bvh {

/// The root of a picking hierarchy, with its bound and its mesh.
class BoundingVolumeHierachyBase : public base::object::ObjectBase<IBoundingVolumeHierachy> {
public:
    bool isLeaf() const override { return true; }
    std::uint32_t getDepth() const override { return 0; }
    IPhysicsMesh* getMesh() const override { return _mesh; }
    void setMesh(IPhysicsMesh* mesh) override { _mesh = mesh; }
    const std::shared_ptr<bound::IBoundingVolume>& getBound() const override { return _bound; }

protected:
    explicit BoundingVolumeHierachyBase(std::shared_ptr<bound::IBoundingVolume> bound)
        : _bound(std::move(bound)) {}

private:
    std::shared_ptr<bound::IBoundingVolume> _bound;
    // Not owned, and null until setMesh() is called. It has to stay alive for as long as it is
    // set.
    IPhysicsMesh* _mesh = nullptr;
};

}  // namespace zarvo::physics::bvh
