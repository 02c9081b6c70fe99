#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::physics::pick {

/// A layer as the pickers see it: whether it takes part, the name that a hit list gives it, and
/// the listeners that hear of a hit. The scene's layers implement it.
class IPickLayer : public virtual base::event::IEventDispatcher {
public:
    [[nodiscard]] virtual const std::string& getId() const = 0;
    [[nodiscard]] virtual bool getCollisionable() const = 0;
};

/// What the pickers search: the layers of a view by name, and the physics models of what each of
/// them drew in the last frame. Implemented over the scene; engine thread only.
class IPickScene {
public:
    virtual ~IPickScene() = default;

    /// Null for a name that no layer has.
    [[nodiscard]] virtual std::shared_ptr<IPickLayer> getPickLayer(
        const std::string& name) const = 0;

    /// Replaces `models` with the physics model of each mesh that the renderables drawn under the
    /// name belong to, in drawing order; a mesh whose renderables follow one another counts once,
    /// and meshes without a model are left out.
    virtual void collectPhysicsModels(const std::string& name,
                                      std::vector<const IPhysicsModel*>& models) const = 0;
};

}  // namespace zarvo::physics::pick
