/*
 * Runs a street-level panorama view from start-up to release. initialize() makes the three address
 * holders, picks a reader for the graphics device and starts the interaction managers;
 * createView() then fetches a description and swaps it in. During the swap the managers are
 * disabled, the old configuration leaves before its scene, and the new scene is installed before
 * the new layers. The address holders live until release() and get new data from each description,
 * so initialize() has to come before createView().
 */
#include "zarvo/panorama/app/config/VialookViewManager.h"

#include <numbers>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ObjectSelectionManager.h"
#include "zarvo/app/config/IViewInfo.h"
#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/app/config/uri/RequestUri.h"
#include "zarvo/app/config/uri/TileUri.h"
#include "zarvo/app/event/AppEventManagers.h"
#include "zarvo/app/factory/ApiManagerFactory.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/panorama/app/api/DepthMapManager.h"
#include "zarvo/panorama/app/api/PanoramaNavigationManagers.h"
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"
#include "zarvo/panorama/app/api/VialookMarkerManager.h"
#include "zarvo/panorama/app/api/VialookMinimapCameraSyncManager.h"
#include "zarvo/panorama/app/api/VialookRoadNameGuiManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/VialookTransitionGuiManager.h"
#include "zarvo/panorama/app/config/VialookConfig.h"
#include "zarvo/panorama/app/config/VialookViewInfo.h"
#include "zarvo/panorama/app/config/builder/PanoramaViewResult.h"
#include "zarvo/panorama/content/factory/PanoramaReaderFactory.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config {
namespace {

using event::EventCategory;

// The field of view is in radians: 70 * pi / 180 is about 1.22.
constexpr builder::LensOption kPanoramaLens{
    .type = builder::LensType::Panorama,
    .fov = static_cast<float>(70 * std::numbers::pi / 180),
};
/// Whatever time-out the description carries.
constexpr std::uint32_t kConfigTimeout = 5000;  // ms
constexpr const char* kReaderName = "vialook";

// A service that the description leaves out gets default data rather than an error.
// _makeViewInfo() still writes that to the holder, so no address from the previous description
// stays behind.
uri::UriData uriNamed(const builder::PanoramaViewResult& result, const std::string& name) {
    const auto found = result.requestUris.find(name);
    return found != result.requestUris.end() ? found->second : uri::UriData();
}

}  // namespace

std::shared_ptr<IViewManager> VialookViewInfo::createViewManager(IAppEngine* engine,
                                                                 view::IRenderView* view) const {
    common::log2Info(common::kCoreTag, "start to make a panorama view");
    return std::make_shared<VialookViewManager>(engine, view);
}

std::shared_ptr<base::object::IObject> VialookViewInfo::memberwiseClone() const {
    return std::make_shared<VialookViewInfo>(*this);
}

VialookViewManager::VialookViewManager(IAppEngine* engine, view::IRenderView* view)
    : ViewManagerBase(engine, view) {}

VialookViewManager::~VialookViewManager() = default;

void VialookViewManager::initialize() {
    _infoRequestUri = std::make_shared<uri::RequestUri>();
    _searchRequestUri = std::make_shared<uri::RequestUri>();
    _depthMapUri = std::make_shared<uri::TileUri>();
    using content::factory::PanoramaReaderFactory;
    // The choice is made once for the manager's whole life, so the view must have its graphics
    // device before initialize() runs.
    const bool metal =
        _view->getGraphicsDevice()->getInfo().type == graphics::device::GraphicsDeviceType::Metal;
    auto reader = metal ? PanoramaReaderFactory::CreateJsonTypeReaderToMetalPanoramaViewResult(
                              *_view, kReaderName)
                        : PanoramaReaderFactory::CreateJsonTypeReaderToPanoramaViewResult(
                              *_view, kReaderName);
    _initializeView(std::move(reader),
                    std::make_shared<event::PanoramaApplicationEventManager>(_engine, _view),
                    {EventCategory::CameraMove, EventCategory::Camera, EventCategory::RenderView,
                     EventCategory::Shape, EventCategory::Panorama, EventCategory::Gui});
    _buildInteration();
}

// Starts everything that reacts to the user or the scene. The scene and depth map managers have to
// be among these, because _makeViewInfo() looks them up later to hand them their addresses.
void VialookViewManager::_buildInteration() {
    _startManager(std::make_shared<api::PanoramaGlobalAttributeManager>(_engine, _view));
    _startManager(std::make_shared<api::VialookSceneManager>(_engine, _view));
    _startManager(std::make_shared<api::DepthMapManager>(_engine, _view));
    _startTouchListener(factory::CreateTouchInteractionManager(_engine, _view));
    _startTouchListener(factory::CreateGesturesManager(_engine, _view));
    _startManager(
        std::make_shared<api::PanoramaMultitouchNavigationManager>(_engine, _view,
                                                                   /*withDoubleTap=*/true));
    const auto selection = factory::CreateObjectSelectionManager(_engine, _view);
    // The factory's return type does not promise an ObjectSelectionManager. One of another kind is
    // still started below, but keeps its own gestures and layers.
    if (const auto selector = std::dynamic_pointer_cast<api::ObjectSelectionManager>(selection)) {
        selector->setGestureAndLayers(input::touch::GestureType::OneFingerSingleTap,
                                      {"preview", "tile"});
        selector->setGestureOrder({input::touch::GestureType::OneFingerSingleTap});
    }
    _startManager(selection);
    _startManager(
        std::make_shared<api::PanoramaCameraManager>(_engine, _view, /*stopOnGesture=*/true));
    _startManager(std::make_shared<api::VialookMinimapCameraSyncManager>(_engine, _view));
    _startManager(std::make_shared<api::VialookTransitionGuiManager>(_engine, _view));
    _startManager(std::make_shared<api::VialookRoadNameGuiManager>(_engine, _view));
    _startManager(std::make_shared<api::VialookMarkerManager>(_engine, _view));
    _startManager(std::make_shared<api::PanoramaViewInfoManager>(_engine, _view));
}

// Managers are disabled before the scene goes and released before the view does, so that none is
// at work on something already gone. The address holders go last.
void VialookViewManager::release() {
    _disableAllManagers();
    _removeViewInfo();
    _releaseAllManagers();
    _releaseView();
    _infoRequestUri.reset();
    _searchRequestUri.reset();
    _depthMapUri.reset();
}

// The request is finished before anything of the current view is touched. An object of another
// type counts as a failure too, since ToViewResult() gives null for it; ConfigFailed is then the
// only effect.
void VialookViewManager::createView(const std::shared_ptr<IViewInfo>& viewInfo) {
    const auto result =
        builder::PanoramaViewResult::ToViewResult(_fetch(*viewInfo, kConfigTimeout));
    if (!result) {
        _view->dispatch({_view, view::ViewEvent::ConfigFailed});
        return;
    }
    // From here the old view is taken apart. The managers stay disabled until the new one is
    // complete, so they never work on half a scene, and ConfigApplied goes out only once they are
    // enabled again.
    _disableAllManagers();
    _removeViewInfo();
    _makeViewInfo(*result);
    _engine->needDrawing();
    _enableAllManagers();
    _view->dispatch({_view, view::ViewEvent::ConfigApplied});
}

void VialookViewManager::_makeViewInfo(const builder::PanoramaViewResult& result) {
    // The terrain must be on the view before the configuration makes its layers, because
    // PanoramaSceneInfoMaker::MakeLayer() dereferences it.
    _installScene(result.terrain, result.technique, kPanoramaLens);
    _view->getSceneManager()->getCamera()->updateTransform();

    _infoRequestUri->setData(uriNamed(result, "vialook_info"));
    _searchRequestUri->setData(uriNamed(result, "vialook_search"));
    _depthMapUri->setData(uriNamed(result, "depthmap"));
    // The lookup can come back empty, and the addresses and search ranges are then passed to
    // nobody; the view is still built.
    if (const auto scenes = api::VialookSceneManager::Get(_engine, _view)) {
        scenes->setUri(*_infoRequestUri, *_searchRequestUri);
        scenes->setSearchRange(result.defaultSearchRange, result.extendedSearchRange);
    }
    if (const auto depthMaps = api::DepthMapManager::Get(_engine, _view)) {
        depthMaps->setUri(*_depthMapUri);
    }

    _config = std::make_shared<VialookConfig>(_engine, _view);
    // The layers come from result.panorama alone, as this view has no overlays.
    _config->initialize(result.panorama);
    _config->enable();
    // The counterpart is unapplyEventListener() in _removeViewInfo(). As createView() removes
    // before it makes, that one also runs ahead of the very first apply.
    getAppEventManager()->applyEventListener();
}

void VialookViewManager::_removeViewInfo() {
    // The member is emptied before release() runs, so getConfig() already gives null meanwhile and
    // a second call finds nothing to release. The layers go before the scene they stand in.
    if (const auto config = std::exchange(_config, nullptr)) config->release();
    _removeScene();
    getAppEventManager()->unapplyEventListener();
}

// Null until a createView() succeeds, and again after release(). A caller that keeps the pointer
// across a createView() may hold a configuration that has been released.
std::shared_ptr<IConfig> VialookViewManager::getConfig() const {
    return _config;
}

}  // namespace zarvo::app::config
