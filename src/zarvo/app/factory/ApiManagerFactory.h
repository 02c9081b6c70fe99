#pragma once

#include <memory>

#include "zarvo/app/api/IApiManager.h"

namespace zarvo::view {
class IRenderView;
}
namespace zarvo::app {
class IAppEngine;
}

// The API managers of a map view. They come uninitialised, for IViewManager::addApiManager.
namespace zarvo::app::factory {

std::shared_ptr<api::IApiManager> CreateExternalResourceManager(IAppEngine* engine,
                                                                view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapViewInfoManager(IAppEngine* engine,
                                                           view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapGlobalAttributeManager(IAppEngine* engine,
                                                                  view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapLayerManager(IAppEngine* engine,
                                                        view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateTouchInteractionManager(IAppEngine* engine,
                                                                view::IRenderView* view);

/// Throws std::logic_error for a view of another engine.
std::shared_ptr<api::IApiManager> CreateGesturesManager(IAppEngine* engine,
                                                        view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapObjectSelectionManager(IAppEngine* engine,
                                                                  view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateObjectSelectionManager(IAppEngine* engine,
                                                               view::IRenderView* view);

/// The view's widget layers: sprites and the compass and scale bar.
std::shared_ptr<api::IApiManager> CreateMapGuiManager(IAppEngine* engine, view::IRenderView* view);
/// No view registers these two; whoever makes one adds it to the view's registry.
std::shared_ptr<api::IApiManager> CreateCustomInfoWindowManager(IAppEngine* engine,
                                                                view::IRenderView* view);
std::shared_ptr<api::IApiManager> CreateCustomSpriteManager(IAppEngine* engine,
                                                            view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapMultitouchNavigationManager(IAppEngine* engine,
                                                                       view::IRenderView* view);

/// Its animations give way to gestures.
std::shared_ptr<api::IApiManager> CreateMapCameraManager(IAppEngine* engine,
                                                         view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateLayerOnOffAtTiltingManager(IAppEngine* engine,
                                                                   view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapTrackingManager(IAppEngine* engine,
                                                           view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapLabelManager(IAppEngine* engine,
                                                        view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapVectorManager(IAppEngine* engine,
                                                         view::IRenderView* view);
std::shared_ptr<api::IApiManager> CreateMapDimScreenManager(IAppEngine* engine,
                                                            view::IRenderView* view);

std::shared_ptr<api::IApiManager> CreateMapRouteManager(IAppEngine* engine,
                                                        view::IRenderView* view);

}  // namespace zarvo::app::factory
