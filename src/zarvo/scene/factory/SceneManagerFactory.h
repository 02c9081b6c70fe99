#pragma once

#include <memory>

#include "zarvo/scene/ISceneManager.h"

namespace zarvo::scene::factory {

/// The content manager may be null and be set later, before the first layer is added.
[[nodiscard]] std::shared_ptr<ISceneManager> CreateDefaultSceneManager(
    view::IRenderView* view, const std::shared_ptr<layer::ITileLoader>& contentManager);

}  // namespace zarvo::scene::factory
