/*
 * Builds physics models and bounding volume hierarchies by switching on a type and passing on to
 * one creator per kind. Triangle and pixel models and the default hierarchy receive a volume from
 * BoundFactory, while the sprite hierarchies choose their own in their constructor.
 */
#include "zarvo/physics/factory/PhysicsFactory.h"

#include <stdexcept>

#include "zarvo/physics/PhysicsModels.h"
#include "zarvo/physics/bvh/DefaultBVHNode.h"
#include "zarvo/physics/bvh/SpriteBVHNode.h"
#include "zarvo/physics/factory/BoundFactory.h"

namespace zarvo::physics::factory {

using bvh::IBoundingVolumeHierachy;

std::shared_ptr<IPhysicsModel> PhysicsFactory::CreatePhysicsModel(PhysicsModelType type,
                                                                  BoundType boundType) {
    // Each case returns, so control gets past the switch only for a value without a case; a new
    // model type needs its case here or it ends in the throw.
    switch (type) {
        case PhysicsModelType::Triangles: return CreateTrianglesModel(boundType);
        case PhysicsModelType::Pixel: return CreatePixelModel(boundType);
    }
    // Only triangle and pixel models exist; an unknown type is a programming error.
    throw std::logic_error("Not implemented");
}

std::shared_ptr<IPhysicsModel> PhysicsFactory::CreateTrianglesModel(BoundType boundType) {
    // Models made with the largest or smallest type hold the same volume as other users of that
    // type; with a sphere or box each model has its own.
    return std::make_shared<TrianglesPhysicsModel>(BoundFactory::CreateBoundingVolume(boundType));
}

std::shared_ptr<IPhysicsModel> PhysicsFactory::CreatePixelModel(BoundType boundType) {
    return std::make_shared<PixelPhysicsModel>(BoundFactory::CreateBoundingVolume(boundType));
}

std::shared_ptr<IBoundingVolumeHierachy> PhysicsFactory::CreateBVH(BVHType type,
                                                                   BoundType boundType) {
    // The requested bound type reaches only the default hierarchy; for the other kinds it is
    // ignored without an error.
    switch (type) {
        case BVHType::Default: return CreateDefaultBVH(boundType);
        case BVHType::BilboardSprite: return CreateBilboardSpriteBVH();
        case BVHType::Sprite: return CreateSpriteBVH();
        case BVHType::BilboardPoi: return CreateBilboardPoiBVH();
    }
    // Only these hierarchies exist; an unknown type is a programming error.
    throw std::logic_error("Not implemented ");
}

std::shared_ptr<IBoundingVolumeHierachy> PhysicsFactory::CreateDefaultBVH(BoundType boundType) {
    return std::make_shared<bvh::DefaultBVHNode>(BoundFactory::CreateBoundingVolume(boundType));
}

std::shared_ptr<IBoundingVolumeHierachy> PhysicsFactory::CreateBilboardSpriteBVH() {
    // This node type adds nothing to SpriteBVHNode, so it picks by the same rules and differs only
    // in its dynamic type.
    return std::make_shared<bvh::BilboardSpriteBVHNode>();
}

std::shared_ptr<IBoundingVolumeHierachy> PhysicsFactory::CreateSpriteBVH() {
    return std::make_shared<bvh::SpriteBVHNode>();
}

std::shared_ptr<IBoundingVolumeHierachy> PhysicsFactory::CreateBilboardPoiBVH() {
    // The result is a plain SpriteBVHNode, not a BilboardSpriteBVHNode, which matters to code that
    // tells nodes apart by type.
    return CreateSpriteBVH();
}

}  // namespace zarvo::physics::factory
