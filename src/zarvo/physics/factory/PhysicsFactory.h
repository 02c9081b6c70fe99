#pragma once

#include <memory>

#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/PhysicsTypes.h"
#include "zarvo/physics/bvh/IBoundingVolumeHierachy.h"

namespace zarvo::physics::factory {

/// Makes physics models and their roots. The ground plane and the roots for labels and widgets are
/// constructed by their owners.
class PhysicsFactory {
public:
    /// Throws std::logic_error for an unknown type.
    [[nodiscard]] static std::shared_ptr<IPhysicsModel> CreatePhysicsModel(PhysicsModelType type,
                                                                           BoundType boundType);
    [[nodiscard]] static std::shared_ptr<IPhysicsModel> CreateTrianglesModel(BoundType boundType);
    [[nodiscard]] static std::shared_ptr<IPhysicsModel> CreatePixelModel(BoundType boundType);

    /// Throws std::logic_error for an unknown type. Only the default kind has a choice of bound.
    [[nodiscard]] static std::shared_ptr<bvh::IBoundingVolumeHierachy> CreateBVH(
        BVHType type, BoundType boundType);
    [[nodiscard]] static std::shared_ptr<bvh::IBoundingVolumeHierachy> CreateDefaultBVH(
        BoundType boundType);
    [[nodiscard]] static std::shared_ptr<bvh::IBoundingVolumeHierachy> CreateBilboardSpriteBVH();
    [[nodiscard]] static std::shared_ptr<bvh::IBoundingVolumeHierachy> CreateSpriteBVH();
    [[nodiscard]] static std::shared_ptr<bvh::IBoundingVolumeHierachy> CreateBilboardPoiBVH();
};

}  // namespace zarvo::physics::factory
