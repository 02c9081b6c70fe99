#pragma once

#include <memory>
#include <optional>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/physics/IPhysicsMesh.h"
#include "zarvo/physics/IPhysicsModel.h"

namespace zarvo::physics {

/// Holds a model's bound, root and mesh; the kinds differ in how they test a ray.
class PhysicsModelBase : public base::object::ObjectBase<IPhysicsModel> {
public:
    explicit PhysicsModelBase(std::shared_ptr<bound::IBoundingVolume> bound);

    bool isInFrustum(const Frustumd& frustum) const override;
    void updateModelBound() override;

    IPhysicsMesh* getMesh() const override { return _mesh; }
    void setMesh(IPhysicsMesh* mesh) override;
    const std::shared_ptr<bound::IBoundingVolume>& getBound() const override { return _bound; }
    const std::shared_ptr<bvh::IBoundingVolumeHierachy>& getRoot() const override { return _root; }
    void setRoot(const std::shared_ptr<bvh::IBoundingVolumeHierachy>& root) override {
        _root = root;
    }

protected:
    /// Empty until the model has a mesh and that has a shape.
    [[nodiscard]] std::optional<Placement> _getPlacement() const;

private:
    std::shared_ptr<bound::IBoundingVolume> _bound;
    std::shared_ptr<bvh::IBoundingVolumeHierachy> _root;
    IPhysicsMesh* _mesh = nullptr;
};

/// For geometry in the world: the root is asked in the shape's own space.
class TrianglesPhysicsModel final : public PhysicsModelBase {
public:
    using PhysicsModelBase::PhysicsModelBase;
    bool intersectRay(pick::Collision& collision, const Rayd& ray) const override;
};

/// For labels and widgets, whose roots go by the ray's screen point.
class PixelPhysicsModel final : public PhysicsModelBase {
public:
    using PhysicsModelBase::PhysicsModelBase;
    bool intersectRay(pick::Collision& collision, const Rayd& ray) const override;
};

/// The endless ground plane z = 0, hit as "terrain" up to the ray's far distance.
class XYPlanePhysicsModel final : public PhysicsModelBase {
public:
    XYPlanePhysicsModel();
    bool intersectRay(pick::Collision& collision, const Rayd& ray) const override;
};

}  // namespace zarvo::physics
