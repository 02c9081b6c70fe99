/*
 * Creates map views and then serves as the front to one view's configuration, style, overlays and
 * viewports, mostly by forwarding to the engine, the view and the view manager. Changes of
 * configuration and style are not made at once: each kind has one slot for a waiting command, and
 * a newer request cancels the one in its slot. The ids of overlays to show and the margins of the
 * virtual viewport are kept here, because both must be applied again when the configuration or the
 * viewport changes. Release cancels what still waits, since the queued tasks refer to the manager.
 */
#include "zarvo/app/api/MapViewInfoManager.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/config/IConfig.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/factory/ViewInfoFactory.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IRenderViewTouchManager.h"

namespace zarvo::app::api {
namespace {

using base::cache::DiskCacheSpec;
using view::ViewEvent;

constexpr double kMinCameraHeight = 10.0;

/// How much loading a class of device takes.
struct DeviceGrade {
    const char* name;
    std::uint32_t downloaders;
    std::uint32_t networkThreads;
    std::uint32_t iosMemoryCache;
    std::uint32_t androidMemoryCache;
    DiskCacheSpec diskCache;
};

constexpr DeviceGrade kLowGrade{"low", 6, 1, 30, 60, DiskCacheSpec::Small};
constexpr DeviceGrade kNormalGrade{"normal", 8, 1, 45, 60, DiskCacheSpec::Medium};
constexpr DeviceGrade kHighGrade{"high", 8, 2, 60, 80, DiskCacheSpec::Large};

// Classes other than 1 and 2, negative ones included, get the low grade, so an unknown device is
// given the smallest sizes.
const DeviceGrade& gradeOf(std::int32_t deviceClass) {
    switch (deviceClass) {
        case 1: return kNormalGrade;
        case 2: return kHighGrade;
        default: return kLowGrade;
    }
}

}  // namespace

std::shared_ptr<view::IRenderView> MapViewInfoManager::CreateMapView(IAppEngine* engine,
                                                                     const ViewData& data) {
    const auto& info = engine->getAppInfo();
    auto view = engine->createRenderView(data.viewName, data.viewport, GetPerformanceOption(info));
    // The listeners have to be in place before makeView, which reports success or failure before
    // it returns; added later, they would miss it.
    if (data.configAppliedListener) {
        view->addEventListener(ViewEvent::ConfigApplied, data.configAppliedListener);
    }
    if (data.configFailedListener) {
        view->addEventListener(ViewEvent::ConfigFailed, data.configFailedListener);
    }

    // The camera is raised to the minimum height if the data puts it lower: a z of 3 becomes 10,
    // while 250 stays. x and y are taken as they are.
    auto& camera = *view->getSceneManager()->getCamera();
    camera.setPosition(
        {data.position.x, data.position.y, std::max(data.position.z, kMinCameraHeight)});
    camera.updateTransform();

    engine->makeView(view.get(),
                     factory::CreateMapViewInfo(data.mapViewData.toViewInfoData(), info));
    // A listener called during makeView may have removed the view. The local pointer still keeps
    // the object alive, but its scene must not be updated and the caller gets null.
    if (view->isReleasing()) return nullptr;
    view->getSceneManager()->update();
    return view;
}

// Systems other than Android and iOS get fixed sizes whatever their device class, and keep the
// option's default number of network threads. On the two mobile systems the grade decides, and
// only the memory cache differs between them: class 2 gives 8 downloaders and 2 network threads on
// both, but a memory cache of 80 on Android and 60 on iOS.
content::ContentManagerOption MapViewInfoManager::GetPerformanceOption(const AppInfo& info) {
    const bool android = info.osType == OsType::Android;
    if (!android && info.osType != OsType::Ios) {
        return {.downloaderCount = 4,
                .readerWorkerCount = 1,
                .memoryCacheCapacity = 64,
                .diskCacheSpec = DiskCacheSpec::Medium};
    }

    const auto& grade = gradeOf(info.deviceClass);
    if (android) common::log2Info(common::kCoreTag, "android %s", grade.name);
    return {.downloaderCount = grade.downloaders,
            .networkThreadCount = grade.networkThreads,
            .readerWorkerCount = 2,
            .memoryCacheCapacity = android ? grade.androidMemoryCache : grade.iosMemoryCache,
            .diskCacheSpec = grade.diskCache};
}

void MapViewInfoManager::_doInitialize() {
    // The margins stay the same when the viewport changes, so the virtual viewport has to be
    // computed anew each time.
    _onViewportChanged = _view->subscribe(ViewEvent::ViewportChanged, this,
                                          &MapViewInfoManager::_updateVirtualViewport);
    // Until now it has been the viewport, in the surface's coordinates rather than the view's.
    _updateVirtualViewport();
}

void MapViewInfoManager::_doRelease() {
    // Both tasks hold a plain pointer to the manager and a reference to its command slot, so
    // neither may run after release. Each slot is emptied before its command is cancelled.
    for (auto* pending : {&_viewInfoCommand, &_styleCommand}) {
        if (const auto command = std::exchange(*pending, nullptr)) command->cancel();
    }
    _onViewportChanged.reset();
}

void MapViewInfoManager::_doEnable() {
    // Applies the remembered wishes to the configuration the view has now. An id without an
    // overlay in it is skipped but stays in the set for a later configuration.
    for (const auto& id : _shownOverlays) {
        if (const auto overlay = _viewManager().getOverlayConfig(id)) overlay->enable();
    }
}

// While a change waits, the name is compared with the one asked for, otherwise with the one in
// use. With A in use and B waiting, a second request for B is ignored, but a request for A goes
// through and replaces B, so the last request wins. Without a configuration there is nothing to
// compare with, and the request is queued.
void MapViewInfoManager::changeViewInfo(const MapViewData& data) {
    const auto& manager = _viewManager();
    const bool unchanged =
        _viewInfoCommand
            ? data.viewInfoName == _requestedViewInfoName
            : manager.getConfig() && data.viewInfoName == manager.getViewData().viewInfoName;
    if (unchanged) return;

    _requestedViewInfoName = data.viewInfoName;
    // The task owns a converted copy of the data, because the caller's object may be gone when it
    // runs. The app info is read only at that time.
    _replaceCommand(_viewInfoCommand, [this, viewInfo = data.toViewInfoData()] {
        _engine->makeView(_view, factory::CreateMapViewInfo(viewInfo, _engine->getAppInfo()));
    });
}

void MapViewInfoManager::changeMapStyle(const std::string& styleName) {
    _replaceCommand(_styleCommand, [this, styleName] { _viewManager().changeStyle(styleName); });
}

// The slot is taken by reference and captured so, which works because both callers pass a member
// of the manager; a local variable would be gone before the task runs.
void MapViewInfoManager::_replaceCommand(Command& pending, std::function<void()> task) {
    if (pending) pending->cancel();
    // It stops being pending before it runs, because the view's listeners may ask for the next.
    pending = base::command::makeCommand([&pending, task = std::move(task)] {
        // The local pointer keeps the command alive while its own task runs, even if that task
        // puts another command in the slot.
        const auto running = std::exchange(pending, nullptr);
        task();
    });
    _engine->invoke(pending);
}

void MapViewInfoManager::resetAllLayers() {
    _view->getSceneManager()->resetAllLayer();
}

void MapViewInfoManager::showOverlayMap(const std::string& id) {
    // Remembered before the lookup, so that the wish counts even if no overlay of the id exists
    // yet. Asking twice changes nothing in the set.
    _shownOverlays.insert(id);
    if (const auto overlay = _viewManager().getOverlayConfig(id)) {
        overlay->enable();
        _engine->needDrawing();
    }
}

bool MapViewInfoManager::lacksOverlay(const std::string& id) const {
    const auto& manager = _viewManager();
    // The configuration is checked first, since before it arrives a missing overlay says nothing
    // about whether the id is valid.
    return manager.getConfig() && !manager.getOverlayConfig(id);
}

void MapViewInfoManager::hideOverlayMap(const std::string& id) {
    _shownOverlays.erase(id);
    if (const auto overlay = _viewManager().getOverlayConfig(id)) {
        overlay->disable();
        _engine->needDrawing();
    }
}

void MapViewInfoManager::addApiManager(const std::shared_ptr<IApiManager>& manager) {
    _viewManager().addApiManager(manager);
}

std::shared_ptr<IApiManager> MapViewInfoManager::getApiManager(const std::string& name) const {
    return _viewManager().getApiManager(name);
}

void MapViewInfoManager::removeApiManager(const std::string& name) {
    _viewManager().removeApiManager(name);
}

void MapViewInfoManager::setEffectZOrder(const std::string& passName, int zOrder) {
    auto& technique = *_view->getEffectTechnique();
    for (const auto& pass : technique.getPasses(passName)) {
        pass->setZOrder(zOrder);
    }
    // The new order takes effect through sorting, asked for once after the passes have their
    // values.
    technique.needSorting();
}

void MapViewInfoManager::setViewport(const Rectangle& viewport) {
    _view->setViewport(viewport);
}

MapViewInfoManager::Rectangle MapViewInfoManager::getViewport() const {
    return _view->getViewport().getRectangle();
}

// The margins are kept, not just applied, so that a later change of the viewport can use them
// again.
void MapViewInfoManager::setVirtualViewport(const base::toolkit::MarginT<float>& margins) {
    _margins = margins;
    _updateVirtualViewport();
}

void MapViewInfoManager::_updateVirtualViewport() {
    // The viewport call takes margins with the opposite sign: a left margin of 20 is passed as -20
    // to move the left edge inwards.
    const auto inwards = [](float margin) { return math::saturatingCast<int>(-margin); };
    _view->setVirtualViewport(_view->getViewport().getLocalMarginedViewport(
        {inwards(_margins.left), inwards(_margins.right), inwards(_margins.top),
         inwards(_margins.bottom)}));
    _engine->needDrawing();
}

MapViewInfoManager::Rectangle MapViewInfoManager::getVirtualViewport() const {
    return _view->getVirtualViewport().getRectangle();
}

Vector2f MapViewInfoManager::getVirtualViewportCenter() const {
    const auto center = getVirtualViewport().getCenterPoint();
    return {center.x, center.y};
}

int MapViewInfoManager::getCameraMinLevel() const {
    return _terrainOption().cameraMinLevel;
}

int MapViewInfoManager::getMinLevel() const {
    return _terrainOption().minLevel;
}

int MapViewInfoManager::getMaxLevel() const {
    return _terrainOption().maxLevel;
}

void MapViewInfoManager::setVisible(bool visible) {
    _view->setVisible(visible);
}

bool MapViewInfoManager::isVisible() const {
    return _view->isValid();
}

bool MapViewInfoManager::isFocused() const {
    return _view->getRenderViewTouchManager()->isFocused();
}

// Looked up on each call rather than stored. The engine must have a view manager for this view, as
// the result is dereferenced unchecked.
config::IViewManager& MapViewInfoManager::_viewManager() const {
    return *_engine->getViewManager(*_view);
}

const scene::terrain::TerrainOption& MapViewInfoManager::_terrainOption() const {
    return _view->getSceneManager()->getTerrain()->getOption();
}

}  // namespace zarvo::app::api
