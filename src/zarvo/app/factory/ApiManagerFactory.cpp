/*
 * Builds the API managers of a map view and hands them out as `IApiManager`, so that callers need
 * not include the concrete classes. Each function passes the engine and the view on as raw
 * pointers and keeps nothing itself, so a second call gives a second, separate manager. Most of
 * them only forward their arguments; the touch interaction and camera makers also fix a flag, and
 * the gestures maker first fetches the view's gesture board from the engine.
 */
#include "zarvo/app/factory/ApiManagerFactory.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ExternalResourceManager.h"
#include "zarvo/app/api/GesturesManager.h"
#include "zarvo/app/api/LayerOnOffAtTiltingManager.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapDimScreenManager.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapLabelManager.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/api/MapObjectSelectionManager.h"
#include "zarvo/app/api/MapRouteManager.h"
#include "zarvo/app/api/MapSystemLayerManager.h"
#include "zarvo/app/api/MapTrackingManager.h"
#include "zarvo/app/api/MapVectorManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/ObjectSelectionManager.h"
#include "zarvo/app/api/TouchInteractionManager.h"
#include "zarvo/app/input/touch/TouchEventManager.h"

namespace zarvo::app::factory {

using api::IApiManager;
using view::IRenderView;

// The signature is that of `ApiManagerMaker`, as for the other functions here, so they can be
// stored in such a pointer. An extra parameter, even one with a default, would end that.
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

// The class made here is `MapSystemLayerManager`, which is the name to search for when following
// the layer manager's behaviour.
std::shared_ptr<IApiManager> CreateMapLayerManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapSystemLayerManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateTouchInteractionManager(IAppEngine* engine, IRenderView* view) {
    // The flag is fixed here, so callers of this function cannot choose the order by layer.
    return std::make_shared<api::TouchInteractionManager>(engine, view, /*byLayerOrder=*/false);
}

std::shared_ptr<IApiManager> CreateGesturesManager(IAppEngine* engine, IRenderView* view) {
    // The engine is dereferenced here, not just passed on, so it must not be null and must be able
    // to look up the view's board by now. The cast is to the concrete class, since the manager is
    // given that and not the interface. It gives null if the board is of another type, and
    // otherwise shares ownership of the board with the engine's pointer.
    const auto board = std::dynamic_pointer_cast<input::touch::TouchEventManager>(
        engine->getTouchEventManager(view));
    return std::make_shared<api::GesturesManager>(engine, view, board);
}

std::shared_ptr<IApiManager> CreateMapObjectSelectionManager(IAppEngine* engine,
                                                             IRenderView* view) {
    return std::make_shared<api::MapObjectSelectionManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateObjectSelectionManager(IAppEngine* engine, IRenderView* view) {
    // A different class from the `MapObjectSelectionManager` made above; the two are separate
    // objects even for the same view.
    return std::make_shared<api::ObjectSelectionManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapMultitouchNavigationManager(IAppEngine* engine,
                                                                  IRenderView* view) {
    return std::make_shared<api::MapMultitouchNavigationManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapCameraManager(IAppEngine* engine, IRenderView* view) {
    // With this flag set for every camera manager made here, a gesture takes precedence over a
    // running animation.
    return std::make_shared<api::MapCameraManager>(engine, view, /*stopOnGesture=*/true);
}

std::shared_ptr<IApiManager> CreateLayerOnOffAtTiltingManager(IAppEngine* engine,
                                                              IRenderView* view) {
    return std::make_shared<api::LayerOnOffAtTiltingManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapTrackingManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapTrackingManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapLabelManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapLabelManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapVectorManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapVectorManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapDimScreenManager(IAppEngine* engine, IRenderView* view) {
    return std::make_shared<api::MapDimScreenManager>(engine, view);
}

std::shared_ptr<IApiManager> CreateMapRouteManager(IAppEngine* engine, IRenderView* view) {
    // The shared pointer remembers the concrete type it was made with, so the last owner destroys
    // the whole manager although it holds only an `IApiManager`.
    return std::make_shared<api::MapRouteManager>(engine, view);
}

}  // namespace zarvo::app::factory
