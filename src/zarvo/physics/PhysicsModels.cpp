/*
 * Culls meshes by their world-space bound and picks them in three ways: triangles through the root
 * in the shape's space, labels through the root with the ray as it is, and the ground by plane
 * intersection. The root has to be set before setMesh(), which builds it, and updateModelBound()
 * needs that root's bound.
 */
#include "zarvo/physics/PhysicsModels.h"

#include <cmath>
#include <utility>

#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/primitive/Plane.h"
#include "zarvo/physics/IPhysicsMesh.h"
#include "zarvo/physics/bound/ConstantBounds.h"
#include "zarvo/physics/bvh/IBoundingVolumeHierachy.h"
#include "zarvo/physics/pick/Collision.h"

namespace zarvo::physics {

namespace {

// Undoes position, then orientation, then scale, so no scale component may be zero. With position
// 10 and scale 2 along x and no rotation, an origin at x = 14 becomes 2.
Rayd toLocalSpace(const Rayd& ray, const Placement& placement) {
    const Quaterniond inverse = placement.orientation.inverseCopy();
    const Vector3d& scale = placement.scale;

    Rayd local((inverse * (ray.origin - placement.position)) / scale,
               ((inverse * ray.direction) / scale));
    // Not normalize(): under a tile's scale the direction can be shorter than its tolerance.
    local.direction /= local.direction.length();
    local.screenPoint = ray.screenPoint;
    // The direction has just changed, and bounds rely on up-to-date ray properties.
    local.updateRayProperties();
    return local;
}

Vector3d toWorldSpace(const Vector3d& point, const Placement& placement) {
    return placement.orientation * (point * placement.scale) + placement.position;
}

}  // namespace

PhysicsModelBase::PhysicsModelBase(std::shared_ptr<bound::IBoundingVolume> bound)
    : _bound(std::move(bound)) {}

bool PhysicsModelBase::isInFrustum(const Frustumd& frustum) const {
    return _bound->isInFrustum(frustum);
}

void PhysicsModelBase::updateModelBound() {
    const auto placement = _getPlacement();
    // Without a root or a shape the bound keeps its previous extent.
    if (!_root || !placement) return;

    const bound::IBoundingVolume& local = *_root->getBound();
    const Vector3d& scale = placement->scale;
    const Vector3d& position = placement->position;
    _bound->fromExtremes(local.getMin() * scale + position, local.getMax() * scale + position);
}

void PhysicsModelBase::setMesh(IPhysicsMesh* mesh) {
    _mesh = mesh;
    if (!_root) return;
    _root->setMesh(mesh);
    _root->build();
}

std::optional<Placement> PhysicsModelBase::_getPlacement() const {
    return _mesh ? _mesh->getPlacement() : std::nullopt;
}

bool TrianglesPhysicsModel::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    const auto placement = _getPlacement();
    if (!getRoot() || !placement) return false;
    // Cheap rejection in world space before the ray is converted. It relies on updateModelBound()
    // having run since the shape last moved.
    if (!getBound()->intersectsRay(ray, 0.0, Intersectiond::ClippingFar)) return false;

    collision.distance = Intersectiond::ClippingFar;
    if (!getRoot()->intersectRay(collision, toLocalSpace(ray, *placement))) return false;

    collision.position = toWorldSpace(collision.position, *placement);
    // The local distance is in scaled units: at scale 2, a hit 1 away locally is 2 away in the
    // world.
    collision.distance = ray.origin.distance(collision.position);
    return true;
}

bool PixelPhysicsModel::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    return getRoot() && getRoot()->intersectRay(collision, ray);
}

XYPlanePhysicsModel::XYPlanePhysicsModel()
    : PhysicsModelBase(bound::LargestBounds::GetLargestBound()) {}

bool XYPlanePhysicsModel::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    double t = 0.0;
    if (!Intersectiond::Intersect(&t, ray, Planed::ZUpPlane())) return false;
    // NaN needs its own test, since comparing it with the far distance is false and would let it
    // pass as a hit.
    if (t > ray.farDistance || std::isnan(t)) return false;

    const bool hasChunk = getMesh() && !getMesh()->getChunks().empty();
    collision.chunk = hasChunk ? getMesh()->getChunks().front() : nullptr;
    // Clears what an earlier hit may have left in a reused collision.
    collision.indices = {};
    collision.id = "terrain";
    collision.position = ray.pointAt(t);
    collision.distance = t;
    return true;
}

}  // namespace zarvo::physics
