/*
 * Answers a picker's questions from the view: layers by name from the scene manager, and physics
 * models from the collector of the same name.
 */
#include "zarvo/scene/ViewPickScene.h"

#include <utility>

#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene {

std::shared_ptr<physics::pick::IPickLayer> ViewPickScene::getPickLayer(
    const std::string& name) const {
    return _view.getSceneManager()->getLayer(name);
}

void ViewPickScene::collectPhysicsModels(const std::string& name,
                                         std::vector<const physics::IPhysicsModel*>& models) const {
    models.clear();
    const graphics::renderable::IMeshBuffers* last = nullptr;
    for (const auto& renderable : _view.getShapeCollector(name)->getRenderables()) {
        // The renderables of a mesh follow one another and would all give the same answer.
        const auto* owner = renderable->getMesh();
        // The exchange records each owner, even a null one, so only unbroken runs collapse: owners
        // A, A, B, A give the models of A, B and A again. Meshes without a physics model add
        // nothing.
        if (owner == std::exchange(last, owner) || !owner) continue;
        const auto* mesh = dynamic_cast<const mesh::IMesh*>(owner);
        if (mesh && mesh->getPhysicsModel()) models.push_back(mesh->getPhysicsModel().get());
    }
}

}  // namespace zarvo::scene
