/*
 * Builds a scene manager around the view and hands it the content manager, even a null one, before
 * the caller receives it.
 */
#include "zarvo/scene/factory/SceneManagerFactory.h"

#include "zarvo/scene/DefaultSceneManager.h"

namespace zarvo::scene::factory {

std::shared_ptr<ISceneManager> CreateDefaultSceneManager(
    view::IRenderView* view, const std::shared_ptr<layer::ITileLoader>& contentManager) {
    auto manager = std::make_shared<DefaultSceneManager>(view);
    manager->setContentManager(contentManager);
    return manager;
}

}  // namespace zarvo::scene::factory
