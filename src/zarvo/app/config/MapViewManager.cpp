/*
 * Runs one map view, from setting up its reader, events and API managers to replacing its whole
 * configuration. `initialize` has to come first, because createView switches the managers and
 * event categories that it sets up. createView fetches before it touches anything, then takes the
 * old scene down and builds the new one while the managers are disabled. The style id and label
 * scale are kept here and handed to each configuration made, and later changes are passed on to
 * the base map and the overlays.
 */
#include "zarvo/app/config/MapViewManager.h"

#include <set>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/config/AppInfoQuery.h"
#include "zarvo/app/config/IViewInfo.h"
#include "zarvo/app/config/MapConfig.h"
#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/app/config/builder/ViewResult.h"
#include "zarvo/app/config/builder/ViewResultMakers.h"
#include "zarvo/app/event/AppEventManagers.h"
#include "zarvo/app/factory/ApiManagerFactory.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config {
namespace {

using event::EventCategory;

/// The tangent of the field of view is 0.75.
constexpr builder::LensOption kMapLens{.type = builder::LensType::Perspective, .fov = 0.6435011F};

}  // namespace

void MapViewManager::initialize() {
    // Carries the view's name, so that views with different names register their readers under
    // different content types.
    const auto contentType = "ViewManager_" + _view->getName();
    const bool metal =
        _view->getGraphicsDevice()->getInfo().type == graphics::device::GraphicsDeviceType::Metal;
    const auto& makers = builder::GetMapViewResultMakers();
    auto reader =
        metal ? content::factory::MapReaderFactory::CreateJsonTypeReaderToMetalMapViewResult(
                    *_view, contentType, makers)
              : content::factory::MapReaderFactory::CreateJsonTypeReaderToViewResult(
                    *_view, contentType, makers);
    // The Terrain category is left out here: createView adds it once there is a terrain to listen
    // to.
    _initializeView(std::move(reader), std::make_shared<event::MapAppEventManager>(_engine, _view),
                    {EventCategory::CameraMove, EventCategory::Camera, EventCategory::RenderView,
                     EventCategory::Label, EventCategory::Shape, EventCategory::Gui});
    _buildInteration();
}

void MapViewManager::_buildInteration() {
    _startManager(factory::CreateExternalResourceManager(_engine, _view));
    _startManager(factory::CreateMapViewInfoManager(_engine, _view));
    _startManager(factory::CreateMapGlobalAttributeManager(_engine, _view));
    _startManager(factory::CreateMapLayerManager(_engine, _view));

    _startTouchListener(factory::CreateTouchInteractionManager(_engine, _view));
    _startTouchListener(factory::CreateGesturesManager(_engine, _view));
    _startManager(factory::CreateMapMultitouchNavigationManager(_engine, _view));
    _startManager(factory::CreateMapObjectSelectionManager(_engine, _view));

    // The application may leave this maker empty, and the view then runs without a GUI manager.
    if (const auto makeGuiManager = _engine->getApiManagerMakers().makeMapGuiManager) {
        _startManager(makeGuiManager(_engine, _view));
    }

    _startManager(factory::CreateMapCameraManager(_engine, _view));

    _startManager(factory::CreateLayerOnOffAtTiltingManager(_engine, _view));

    _startManager(factory::CreateMapTrackingManager(_engine, _view));

    _startManager(factory::CreateMapVectorManager(_engine, _view));
    _startManager(factory::CreateMapDimScreenManager(_engine, _view));

    _startManager(factory::CreateMapRouteManager(_engine, _view));

    _startManager(factory::CreateMapLabelManager(_engine, _view));
}

// The managers are stopped and released first, while the scene and configurations they work on
// still exist.
void MapViewManager::release() {
    _disableAllManagers();
    _releaseAllManagers();
    _view->getSceneManager()->disableAllLayer();
    _view->getContentManager()->release();
    _removeViewInfo();
    _releaseView();
}

void MapViewManager::createView(const std::shared_ptr<IViewInfo>& viewInfo) {
    const auto& data = viewInfo->getData();
    const auto result = builder::ViewResult::ToViewResult(_fetch(*viewInfo, data.timeout));
    if (!result) {
        // Nothing has been changed at this point, so a view that already shows a map keeps it,
        // along with its data and style.
        _view->dispatch({_view, view::ViewEvent::ConfigFailed});
        return;
    }
    _viewData = data;
    // Replaces a style chosen through changeStyle, and must be set before _makeViewInfo, which
    // builds the configurations with it.
    _styleId = data.style;

    _disableAllManagers();
    // Ground taps come from the terrain's layer, which is about to be replaced.
    getAppEventManager()->removeEventCategory(EventCategory::Terrain);
    _removeViewInfo();
    _view->getContentManager()->reset();
    // Decoded tiles have the old configuration's styles built in, yet the new one may ask for
    // the same addresses.
    _view->getContentManager()->clearMemoryCache();

    _makeViewInfo(*result);
    // The new terrain layer is in place now, so ground taps can be bound to it.
    getAppEventManager()->addEventCategory(EventCategory::Terrain);
    _engine->needDrawing();
    _view->updateScene();
    _enableAllManagers();
    // Sent last, so that listeners find the new configuration in place and the managers enabled.
    _view->dispatch({_view, view::ViewEvent::ConfigApplied});
}

// The scale and the application info are set before `initialize`, since the info counts only from
// there on and the scale can be stored without a reload. The result is not enabled.
template <typename Config>
std::shared_ptr<Config> MapViewManager::_makeConfig(const ConfigData& data,
                                                    const std::string& appInfo) const {
    auto config = std::make_shared<Config>(_engine, _view, _styleId);
    config->changeLabelScale(_labelScale);
    config->setAppInfo(appInfo);
    config->initialize(data);
    return config;
}

void MapViewManager::_makeViewInfo(const builder::ViewResult& result) {
    // Has to precede the configurations, which look up the terrain and the passes of the view's
    // technique while they are initialised.
    _installScene(result.terrain, result.technique, kMapLens);
    auto& camera = *_view->getSceneManager()->getCamera();
    api::controller::ConstraintorFunc::ConstraintCameraNearFar(*_view, camera);
    camera.updateTransform();

    const auto appInfo = MakeAppInfoQuery(_engine->getAppInfo(), "&view=" + _viewData.viewInfoName);
    _config = _makeConfig<BaseMapConfig>(result.basemap, appInfo);
    // Only the base map is enabled here. Overlays are made below but left disabled.
    _config->enable();

    // Of several overlays with one name, the last counts.
    std::map<std::string, const ConfigData*> overlays;
    // The map points into `result`, which outlives it. For overlays A, B, A the id list is A, B,
    // A, and A points to the third entry.
    for (const auto& overlay : result.overlays) {
        overlays[overlay.name] = &overlay;
        _overlayIds.push_back(overlay.name);
    }
    for (const auto& id : _overlayIds) {
        auto& config = _overlayConfigs[id];
        // A repeated id finds its configuration already made, so in that example A is built once.
        if (!config) config = _makeConfig<OverlayMapConfig>(*overlays[id], appInfo);
    }

    _collectStyleIds();
    getAppEventManager()->applyEventListener();
}

// The set removes duplicates and sorts: "default" and "day" from the base map with "default" and
// "night" from an overlay give "day", "default", "night".
void MapViewManager::_collectStyleIds() {
    std::set<std::string> ids;
    for (const auto& config : getMapConfigs()) {
        ids.insert(config->getStyleIds().begin(), config->getStyleIds().end());
    }
    _availableStyleIds.assign(ids.begin(), ids.end());
}

void MapViewManager::_removeViewInfo() {
    // The member is emptied before the releases, so getOverlayConfig cannot hand out an overlay
    // that is being released.
    for (const auto& [id, overlay] : std::exchange(_overlayConfigs, {})) {
        overlay->release();
    }
    _overlayIds.clear();
    _availableStyleIds.clear();
    // Null before the first configuration was applied, when createView calls this too.
    if (const auto config = std::exchange(_config, nullptr)) config->release();

    // Follows the releases, so that the configurations let go of their layers before the scene is
    // removed.
    _removeScene();
    getAppEventManager()->unapplyEventListener();
}

std::shared_ptr<IConfig> MapViewManager::getConfig() const {
    return _config;
}

std::shared_ptr<IConfig> MapViewManager::getOverlayConfig(const std::string& id) const {
    // Looks up with `find`, as indexing would add an empty entry for an unknown id.
    const auto found = _overlayConfigs.find(id);
    return found != _overlayConfigs.end() ? found->second : nullptr;
}

// The base map comes first. The list shares ownership, so its configurations stay alive while a
// caller goes through it.
std::vector<std::shared_ptr<MapConfigBase>> MapViewManager::getMapConfigs() const {
    std::vector<std::shared_ptr<MapConfigBase>> configs;
    if (_config) configs.push_back(_config);
    for (const auto& [id, overlay] : _overlayConfigs) {
        configs.push_back(overlay);
    }
    return configs;
}

void MapViewManager::changeStyle(const std::string& styleId) {
    // `exchange` stores the new id and returns the old one, so an unchanged style costs neither
    // the cache nor a reload. A configuration that doesn't offer the style ignores the call below.
    if (std::exchange(_styleId, styleId) == styleId) return;
    // Decoded tiles have their styles built in.
    _view->getContentManager()->clearMemoryCache();
    for (const auto& config : getMapConfigs()) {
        config->changeStyle(styleId);
    }
}

void MapViewManager::changeLabelScale(const std::string& labelScale) {
    // The scale outlives the configurations: those that a later createView makes start with it.
    if (std::exchange(_labelScale, labelScale) == labelScale) return;
    // Cleared before the configurations reload, so that they don't get back tiles decoded with the
    // previous label style.
    _view->getContentManager()->clearMemoryCache();
    for (const auto& config : getMapConfigs()) {
        config->changeLabelScale(labelScale);
    }
}

}  // namespace zarvo::app::config
