#pragma once

#include <memory>

#include "zarvo/app/factory/ApiManagerFactory.h"

// The API managers of the widgets. They come uninitialised, for IViewManager::addApiManager.
namespace zarvo::app::factory {

/// The view's widget layers: sprites and the compass and scale bar.
std::shared_ptr<api::IApiManager> CreateMapGuiManager(IAppEngine* engine, view::IRenderView* view);
/// No view registers these two; whoever makes one adds it to the view's registry.
std::shared_ptr<api::IApiManager> CreateCustomInfoWindowManager(IAppEngine* engine,
                                                                view::IRenderView* view);
std::shared_ptr<api::IApiManager> CreateCustomSpriteManager(IAppEngine* engine,
                                                            view::IRenderView* view);

/// The makers of the widget managers that a map view has, for the engine.
[[nodiscard]] ApiManagerMakers GetGuiManagerMakers();

}  // namespace zarvo::app::factory
