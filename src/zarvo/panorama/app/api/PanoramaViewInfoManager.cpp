/*
 * Creates panorama views and serves two managers of such a view. The first swaps the view's
 * configuration through a queued command, keeps the virtual viewport in step with the viewport,
 * and remembers which overlays were asked for. The second holds tilt limits, the save-data mode
 * and a viewport reduced by a pixel margin. Both subscribe to viewport changes when initialised
 * and recompute their rectangles from the view's current size, and both drop the subscription on
 * release.
 */
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"

#include <numbers>
#include <utility>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/config/IConfig.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/panorama/app/config/VialookViewInfo.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IRenderViewTouchManager.h"

namespace zarvo::app::api {
namespace {

using base::cache::DiskCacheSpec;
using config::ViewType;
using content::ContentManagerOption;
using view::ViewEvent;

/// 54 degrees above and below the horizon.
constexpr float kMaxTilt = std::numbers::pi_v<float> / 2 * 0.6F;
/// At a display scale of 1.
constexpr float kViewportMargin = 10;

// The device grades differ in these four values; the network thread count and the save frequency
// are the same for all of them.
ContentManagerOption optionOf(std::uint32_t downloaders, std::uint32_t readers,
                              std::uint32_t memoryCache, DiskCacheSpec disk) {
    return {.downloaderCount = downloaders,
            .networkThreadCount = 1,
            .readerWorkerCount = readers,
            .memoryCacheCapacity = memoryCache,
            .diskCacheSaveFrequency = -1,
            .diskCacheSpec = disk};
}

// Gives null for a description of another type, and both callers hand that null on to makeView.
std::shared_ptr<config::IViewInfo> makeViewInfo(const config::ViewInfoData& data,
                                                const AppInfo& info) {
    if (data.type != ViewType::Panorama) return nullptr;
    return std::make_shared<config::VialookViewInfo>(data, info);
}

}  // namespace

std::shared_ptr<view::IRenderView> PanoramaViewInfoManager::CreatePanoramaView(
    IAppEngine* engine, const ViewCreateData& data) {
    const auto& info = engine->getAppInfo();
    auto view = engine->createRenderView(data.viewName, data.viewport, GetPerformanceOption(info));
    // Both listeners must be in place before makeView, which reports the outcome while it runs;
    // added later, they would miss it.
    if (data.configAppliedListener) {
        view->addEventListener(ViewEvent::ConfigApplied, data.configAppliedListener);
    }
    if (data.configFailedListener) {
        view->addEventListener(ViewEvent::ConfigFailed, data.configFailedListener);
    }
    engine->makeView(view.get(), makeViewInfo(data.panoramaViewData.toViewInfoData(), info));
    // A listener may have removed the view during makeView, so this is tested before the scene
    // manager is touched.
    if (view->isReleasing()) return nullptr;
    view->getSceneManager()->update();
    return view;
}

// Picks by system first, then by device class. On iOS and Android a class other than 1 or 2 falls
// through to the smallest set: class 0 on iOS gives 4 downloaders, 2 readers, a memory cache of 30
// and the small disk cache. On other systems the class plays no part.
ContentManagerOption PanoramaViewInfoManager::GetPerformanceOption(const AppInfo& info) {
    const auto grade = info.deviceClass;
    if (info.osType == OsType::Ios) {
        if (grade == 2) return optionOf(8, 2, 60, DiskCacheSpec::Large);
        if (grade == 1) return optionOf(6, 2, 45, DiskCacheSpec::Medium);
        return optionOf(4, 2, 30, DiskCacheSpec::Small);
    }
    if (info.osType == OsType::Android) {
        if (grade == 2) {
            common::log2Info(common::kCoreTag, "android high");
            return optionOf(8, 2, 80, DiskCacheSpec::Large);
        }
        if (grade == 1) {
            common::log2Info(common::kCoreTag, "android normal");
            return optionOf(8, 2, 60, DiskCacheSpec::Medium);
        }
        common::log2Info(common::kCoreTag, "android low");
        return optionOf(4, 2, 60, DiskCacheSpec::Small);
    }
    return optionOf(4, 1, 64, DiskCacheSpec::Medium);
}

void PanoramaViewInfoManager::_doInitialize() {
    _onViewportChanged = _view->subscribe(ViewEvent::ViewportChanged, this,
                                          &PanoramaViewInfoManager::_updateVirtualViewport);
}

void PanoramaViewInfoManager::_doRelease() {
    // The waiting command captures this manager, so it is cancelled before the manager goes. The
    // member is emptied first and the local keeps the command alive for the call.
    if (const auto change = std::exchange(_pendingChange, nullptr)) change->cancel();
    _onViewportChanged = {};
}

// Turns on again the overlays last asked for with showOverlayMap. An id without an entry, or with
// a false one, is passed over and not disabled, so it keeps whatever state it has.
void PanoramaViewInfoManager::_doEnable() {
    _overlayIds = _viewManager().getOverlayIds();
    for (const auto& id : _overlayIds) {
        const auto state = _overlayStates.find(id);
        if (state == _overlayStates.end() || !state->second) continue;
        if (const auto overlay = _viewManager().getOverlayConfig(id)) overlay->enable();
    }
}

void PanoramaViewInfoManager::_doDisable() {
    // The ids are read afresh at the next enabling, but _overlayStates stays, which is how the
    // choices outlast a disabled spell.
    _overlayIds.clear();
}

// The description is converted now and stored in the command, so the caller's data need not live
// until the frame. Two calls before that frame leave just the second to run.
void PanoramaViewInfoManager::changeViewInfo(const PanoramaViewData& data) {
    if (_pendingChange) _pendingChange->cancel();
    // It stops being pending before it runs, because the view's listeners may ask for the next.
    _pendingChange = base::command::makeCommand([this, viewInfo = data.toViewInfoData()] {
        // Holds a reference to the command while its own body runs. With the member already null,
        // a listener that calls changeViewInfo from inside makeView queues a new command and does
        // not cancel this one.
        const auto running = std::exchange(_pendingChange, nullptr);
        _engine->makeView(_view, makeViewInfo(viewInfo, _engine->getAppInfo()));
    });
    _engine->invoke(_pendingChange);
}

void PanoramaViewInfoManager::setViewport(const Rectangle& viewport) {
    _view->setViewport(viewport);
}

PanoramaViewInfoManager::Rectangle PanoramaViewInfoManager::getViewport() const {
    return _view->getViewport().getRectangle();
}

// Stores the margins as shares, so they scale with later viewport changes: 100 pixels on the left
// of a 1000 pixel wide viewport become 0.1, and 50 pixels once it is 500 wide. A side without
// length gets share 0, which avoids a division by zero and stays 0 until the next call.
void PanoramaViewInfoManager::setVirtualViewport(const base::toolkit::MarginT<float>& margins) {
    const auto& viewport = _view->getViewport().getRectangle();
    const auto width = static_cast<float>(viewport.width);
    const auto height = static_cast<float>(viewport.height);
    _marginShares = {width > 0 ? margins.left / width : 0, width > 0 ? margins.right / width : 0,
                     height > 0 ? margins.top / height : 0,
                     height > 0 ? margins.bottom / height : 0};
    _updateVirtualViewport();
}

// Runs after new margins and after each viewport change. The casts cut towards zero, so a left
// share of 0.1 of 505 pixels becomes -50.
void PanoramaViewInfoManager::_updateVirtualViewport() {
    const auto& viewport = _view->getViewport().getRectangle();
    const auto width = static_cast<float>(viewport.width);
    const auto height = static_cast<float>(viewport.height);
    // The viewport grows by a margin, so a margin inwards is negative.
    _pixelMargin = {static_cast<int>(-_marginShares.left * width),
                    static_cast<int>(-_marginShares.right * width),
                    static_cast<int>(-_marginShares.top * height),
                    static_cast<int>(-_marginShares.bottom * height)};
    _view->setVirtualViewport(_view->getViewport().getLocalMarginedViewport(_pixelMargin));
    // A new virtual viewport changes the picture without any camera move, so a frame is asked for
    // here.
    _engine->needDrawing();
}

PanoramaViewInfoManager::Rectangle PanoramaViewInfoManager::getVirtualViewport() const {
    return _view->getVirtualViewport().getRectangle();
}

Vector2d PanoramaViewInfoManager::getVirtualViewportCenter() const {
    const auto center = getVirtualViewport().getCenterPoint();
    return {center.x, center.y};
}

void PanoramaViewInfoManager::setVisible(bool visible) {
    _view->setVisible(visible);
}

bool PanoramaViewInfoManager::isVisible() const {
    return _view->isValid();
}

bool PanoramaViewInfoManager::isFocused() const {
    return _view->getRenderViewTouchManager()->isFocused();
}

void PanoramaViewInfoManager::resetAllLayers() {
    _view->getSceneManager()->resetAllLayer();
}

// The choice is recorded just for an id that the view manager knows; an unknown id leaves no entry
// and is not remembered for an overlay that appears later.
void PanoramaViewInfoManager::showOverlayMap(const std::string& id) {
    if (const auto overlay = _viewManager().getOverlayConfig(id)) {
        _overlayStates[id] = true;
        overlay->enable();
    }
}

void PanoramaViewInfoManager::hideOverlayMap(const std::string& id) {
    if (const auto overlay = _viewManager().getOverlayConfig(id)) {
        // A false entry, unlike an erased one, records that the overlay was hidden; _doEnable
        // skips it either way.
        _overlayStates[id] = false;
        overlay->disable();
    }
}

// Needs a scene that already has its terrain, as does getMaxLevel; neither tests for it.
int PanoramaViewInfoManager::getMinLevel() const {
    return _view->getSceneManager()->getTerrain()->getOption().minLevel;
}

int PanoramaViewInfoManager::getMaxLevel() const {
    return _view->getSceneManager()->getTerrain()->getOption().maxLevel;
}

void PanoramaViewInfoManager::addApiManager(const std::shared_ptr<IApiManager>& manager) {
    _viewManager().addApiManager(manager);
}

std::shared_ptr<IApiManager> PanoramaViewInfoManager::getApiManager(const std::string& name) const {
    return _viewManager().getApiManager(name);
}

void PanoramaViewInfoManager::removeApiManager(const std::string& name) {
    _viewManager().removeApiManager(name);
}

// Precondition: the engine has a view manager for this view. The result is dereferenced without a
// test, so call this just while the view is registered.
config::IViewManager& PanoramaViewInfoManager::_viewManager() const {
    return *_engine->getViewManager(*_view);
}

void PanoramaGlobalAttributeManager::_doInitialize() {
    _viewportListener = _view->subscribe(ViewEvent::ViewportChanged, this,
                                         &PanoramaGlobalAttributeManager::_onViewportChanged);
}

void PanoramaGlobalAttributeManager::_doRelease() {
    _viewportListener = {};
}

// Each enabling puts the defaults back, so tilt limits, margin and virtual viewport set earlier
// are lost. The save-data mode is written directly and sends no event. At a display scale of 3 the
// margin is 30 pixels.
void PanoramaGlobalAttributeManager::_doEnable() {
    _saveDataMode = false;
    _maxTilt = kMaxTilt;
    _minTilt = 0;
    const auto margin =
        static_cast<int>(kViewportMargin * _view->getGraphicsDevice()->getInfo().displayScale);
    _margin = base::toolkit::MarginT<int>(margin);
    _onViewportChanged();
}

void PanoramaGlobalAttributeManager::setSaveDataMode(bool saveData) {
    // The exchange stores the new value and returns the old one, so a repeated value sends nothing
    // and a listener that reads the mode sees the new value.
    if (std::exchange(_saveDataMode, saveData) == saveData) return;
    dispatch({this, kSaveDataModeChanged});
}

void PanoramaGlobalAttributeManager::setViewportMargin(int left, int right, int top, int bottom) {
    _margin = {left, right, top, bottom};
    _recompute();
}

// Subtracts the viewport's origin: with the view at (100, 50), a rectangle at (120, 80) is stored
// at (20, 30) with its size unchanged.
void PanoramaGlobalAttributeManager::setVirtualViewport(const Rectangle& viewport) {
    const auto& origin = _view->getViewport().getRectangle();
    _virtualViewport = {viewport.x - origin.x, viewport.y - origin.y, viewport.width,
                        viewport.height};
    _recompute();
}

void PanoramaGlobalAttributeManager::_onViewportChanged() {
    const auto& viewport = _view->getViewport().getRectangle();
    // A viewport change replaces a rectangle given to setVirtualViewport with the full viewport;
    // the margin is kept.
    _virtualViewport = {0, 0, viewport.width, viewport.height};
    _recompute();
}

// Must follow every change of _virtualViewport or _margin, as the getters return the stored
// results. A 400 by 300 rectangle at the origin with margins of 10 gives (10, 10, 380, 280) and
// the centre (200, 150).
void PanoramaGlobalAttributeManager::_recompute() {
    _viewportWithMargin = {_virtualViewport.x + _margin.left, _virtualViewport.y + _margin.top,
                           _virtualViewport.width - (_margin.left + _margin.right),
                           _virtualViewport.height - (_margin.top + _margin.bottom)};
    // The centre is that of the reduced rectangle, so unequal margins shift it: 100 on the left
    // alone moves it from x 200 to 250 at a width of 400. Halving in float keeps the half pixel of
    // an odd size.
    _center = {static_cast<float>(_viewportWithMargin.x) +
                   static_cast<float>(_viewportWithMargin.width) / 2.0F,
               static_cast<float>(_viewportWithMargin.y) +
                   static_cast<float>(_viewportWithMargin.height) / 2.0F};
}

}  // namespace zarvo::app::api
