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

/// Makes a view's manager of a component above the engine.
using ApiManagerMaker = std::shared_ptr<api::IApiManager> (*)(IAppEngine* engine,
                                                              view::IRenderView* view);

/// The makers of the managers that the components above the engine add to a map view. Whoever
/// assembles the engine hands them to it.
struct ApiManagerMakers {
    /// The view's widget layers; a map view without it shows no widgets.
    ApiManagerMaker makeMapGuiManager = nullptr;
};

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
