#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/physics/pick/IPickScene.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene {

/// The scene of a view as its pickers search it: the layers of the view's scene manager and the
/// collectors of the view's last frame, looked up at every pick. It must not outlive the view.
class ViewPickScene final : public physics::pick::IPickScene {
public:
    explicit ViewPickScene(const view::IRenderView& view) : _view(view) {}

    std::shared_ptr<physics::pick::IPickLayer> getPickLayer(const std::string& name) const override;
    void collectPhysicsModels(const std::string& name,
                              std::vector<const physics::IPhysicsModel*>& models) const override;

private:
    const view::IRenderView& _view;
};

}  // namespace zarvo::scene
