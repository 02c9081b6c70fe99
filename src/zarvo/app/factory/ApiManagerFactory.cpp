#include "zarvo/app/factory/ApiManagerFactory.h"

#include "zarvo/app/api/ExternalResourceManager.h"
#include "zarvo/app/api/LayerOnOffAtTiltingManager.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/api/MapSystemLayerManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"

namespace zarvo::app::factory {

using api::IApiManager;
using view::IRenderView;

std::shared_ptr<IApiManager> CreateExternalResourceManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::ExternalResourceManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapViewInfoManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapViewInfoManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapGlobalAttributeManager(IAppEngine* engine,
                                                             IRenderView* view) {
    return std::make_shared<api::MapGlobalAttributeManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapLayerManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapSystemLayerManager>(engine, view);
}

// TODO(input): factories

// TODO(widget): factories

std::shared_ptr<IApiManager> CreateMapMultitouchNavigationManager(IAppEngine* engine,
                                                                  IRenderView* view) {
    return std::make_shared<api::MapMultitouchNavigationManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapCameraManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapCameraManager>(engine, view, /*stopOnGesture=*/true);
}

std::shared_ptr<IApiManager> CreateLayerOnOffAtTiltingManager(IAppEngine* engine,
                                                              IRenderView* view) {
    return std::make_shared<api::LayerOnOffAtTiltingManager>(engine, view);
}

// TODO(label): factories

// TODO(shape): factories

// TODO(route): factories

}  // namespace zarvo::app::factory
