/*
 * Creates, finds and removes the named map and panorama views of one container's engine. `add` has
 * the engine create a render view with two listeners for its configuration, and succeeds only if
 * the applied listener has run by the time the creation call returns; only then is the host's view
 * object made and entered in `_views`. The same listeners serve later changes, and tell the two
 * cases apart by whether `_views` already knows the name. `remove` drops the host's object at once
 * but leaves the engine's part to a queued command, which a new `add` of that name runs first.
 */
#include "bridge/controller/ViewDirectory.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "bridge/container/MapContainer.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/event/AppPlatformInterfaceIos.h"
#include "bridge/event/EventMediator.h"
#include "interface/records/Places.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/ViewData.h"
#include "zarvo/app/api/dev/MapTileGridManager.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/base/command/ICommand.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"
#include "zarvo/platform/UIScreen.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::bridge {
namespace {

namespace api = app::api;
using common::kApiTag;
using openapi::ViewInfoType;

/// In metres; it holds only until the configuration tells the height of the default level.
constexpr double kProvisionalHeight = 1500.76;

/// A description without a place starts where one made without a position does.
openapi::MapPoint startOf(const openapi::MapviewInfo& info) {
    if (info.defaultPosition.hasCoordinate()) return info.defaultPosition;
    const auto [x, y] = openapi::places::kStandardPositionWTM;
    return openapi::MapPoint(ZVCoordConverter::from5181To4326({x, y}));
}

// From points to whole pixels, the unit of the engine's viewport; `viewRectOf` goes back. At scale
// 2, 375 x 667 points become 750 x 1334 pixels and return as 375 x 667.
base::toolkit::RectangleT<int> viewportOf(platform::CGSize size) {
    const double scale = platform::UIScreen::mainScreen().scale;
    return {0, 0, math::saturatingCast<int>(size.width * scale),
            math::saturatingCast<int>(size.height * scale)};
}

platform::CGRect viewRectOf(const view::IRenderView& view) {
    const double scale = platform::UIScreen::mainScreen().scale;
    const auto& pixels = view.getViewport().getRectangle();
    return {{pixels.x / scale, pixels.y / scale}, {pixels.width / scale, pixels.height / scale}};
}

}  // namespace

/// What one call of `add` asked for. The view's listeners keep it, since they also hear of later
/// changes of configuration.
struct ViewDirectory::Creation {
    // A copy, because the listeners outlive the reference that the caller passed to `add`.
    openapi::ViewInfo info;
    Vector3d position;
    std::int64_t level = 0;
    // Set by `_onConfigApplied` and read by `add` after the creation call; it stays false if the
    // configuration fails.
    bool succeeded = false;
};

// The container's `initEngine` must have made the engine by now: `getEngine()` is null before
// that, and the body already calls into the engine.
ViewDirectory::ViewDirectory(std::shared_ptr<MapContainer> container,
                             std::shared_ptr<ViewFactory> views)
    : _container(std::move(container)),
      _viewFactory(std::move(views)),
      _module(std::make_shared<MapAppModule>(_container->getEngine())),
      _engineInterface(std::make_shared<EngineInterface>(_module)),
      _connector(std::make_shared<NativeConnector>()) {
    _module->engine()->setAppPlatformInterface(
        std::make_shared<AppPlatformInterfaceIos>(_connector));
    _module->onControllerInitialized();
}

bool ViewDirectory::add(const openapi::ViewInfo& info, const openapi::MapviewInfo* mapInfo,
                        platform::CGSize size) {
    // Creating a view may make GPU objects, and this call comes from outside a frame.
    _container->makeGraphicsCurrent();

    // Left in the queue, the removal of an earlier view of this name would take the new one.
    if (const auto removal = _pendingRemovals.extract(info.viewName)) {
        // The map holds commands weakly, so one that no longer exists gives null here and there is
        // nothing to run.
        if (const auto command = removal.mapped().lock()) command->excute();
    }

    // Shared between this call and the listeners: they write the outcome into it, and it lives as
    // long as the last of them.
    const auto creation = std::make_shared<Creation>(Creation{.info = info, .position = {}});
    if (mapInfo) {
        creation->position = ZVCoordConverter::toWorld(startOf(*mapInfo), kProvisionalHeight);
        creation->level = mapInfo->defaultLevel;
    }
    _createView(creation, size);

    // A failed creation leaves no entry in `_views`, so `find` gives null for the name.
    if (creation->succeeded) _addViewBase(info);
    return creation->succeeded;
}

void ViewDirectory::_createView(const std::shared_ptr<Creation>& creation, platform::CGSize size) {
    // The listener holds the directory weakly and does nothing once it is gone; a strong pointer
    // would let the engine's view keep the directory alive. `creation` and `handler` are captured
    // by value because the listener outlasts this method.
    const auto listenerFor = [&](auto handler) {
        return base::event::makeListener([weak = weak_from_this(), creation, handler] {
            if (const auto self = weak.lock()) std::invoke(handler, *self, *creation);
        });
    };
    // Generic because maps and panoramas are described by different types that share these fields.
    const auto describe = [&](auto& data) {
        data.viewName = creation->info.viewName;
        data.viewport = viewportOf(size);
        data.position = creation->position;
        data.configAppliedListener = listenerFor(&ViewDirectory::_onConfigApplied);
        data.configFailedListener = listenerFor(&ViewDirectory::_onConfigFailed);
    };

    if (creation->info.viewInfoType == ViewInfoType::map) {
        api::ViewData data;
        describe(data);
        data.mapViewData.viewInfoName = creation->info.viewInfoName;
        data.mapViewData.appName = creation->info.appName;
        api::MapViewInfoManager::CreateMapView(_container->getEngine().get(), data);
    } else {
        api::ViewCreateData data;
        describe(data);
        // A panorama is always asked for under the library's own application name.
        data.panoramaViewData.viewInfoName = creation->info.viewInfoName;
        api::PanoramaViewInfoManager::CreatePanoramaView(_container->getEngine().get(), data);
    }
}

void ViewDirectory::_onConfigApplied(Creation& creation) {
    creation.succeeded = true;
    const openapi::ViewInfo& info = creation.info;
    // During `add` the view is not in `_views` yet, since `_addViewBase` runs afterwards. No entry
    // therefore means the first configuration, and an entry means a later change.
    const auto view = find(info.viewName);
    if (!view) {
        common::log2Info(kApiTag, "Initialize Map");
        if (info.viewInfoType == ViewInfoType::map) {
            _initializeMapView(creation);
        } else {
            app::IAppEngine* engine = _container->getEngine().get();
            const auto panorama = engine->getRenderView(info.viewName);
            api::PanoramaViewInfoManager::Get(engine, panorama.get())
                ->setVisible(info.enabledInitially);
        }
    } else if (info.viewInfoType == ViewInfoType::map) {
        // The new configuration has brought a new dispatcher of ground taps.
        _module->removeEventMediator(info.viewName);
        _module->addEventMediator(info.viewName);
        view->onViewInfoChanged();
    }
}

void ViewDirectory::_onConfigFailed(const Creation& creation) const {
    const openapi::ViewInfo& info = creation.info;
    if (const auto view = find(info.viewName)) {
        // A panorama keeps showing what it had; only a map hears that its new look failed.
        if (info.viewInfoType == ViewInfoType::map) view->onViewInfoChangeFailure();
        return;
    }

    // The engine has logged why the configuration did not come.
    common::log2Info(kApiTag, "Failed to create RenderView(%s) viewInfo(%s)",
                     common::LogText(info.viewName).c_str(),
                     common::LogText(info.viewInfoName).c_str());
}

void ViewDirectory::_initializeMapView(const Creation& creation) const {
    app::IAppEngine* engine = _container->getEngine().get();
    const auto view = engine->getRenderView(creation.info.viewName);

    const auto viewInfo = api::MapViewInfoManager::Get(engine, view.get());
    viewInfo->setVisible(creation.info.enabledInitially);

    const auto grid = std::make_shared<api::dev::MapTileGridManager>(engine, view.get());
    engine->getViewManager(*view)->addApiManager(grid);
    // Comes after `setVisible` and `addApiManager`: it reads the visibility that the first sets
    // and asks for the manager that the second registers. A map that starts hidden does not get
    // its grid enabled here.
    if (view->getVisible()) api::dev::MapTileGridManager::Get(engine, view.get())->enable();

    const auto camera = api::MapCameraManager::Get(engine, view.get());
    const int lowest = viewInfo->getCameraMinLevel();
    const int highest = viewInfo->getMaxLevel();
    // Limits the level in 64 bits and narrows it only afterwards. With levels 1 to 14, 20 gives 14
    // and -3 gives 1. Narrowed first, 4294967301 would typically turn into 5 and pass as a valid
    // level; here it gives 14.
    const int level = static_cast<int>(
        std::min<std::int64_t>(std::max<std::int64_t>(creation.level, lowest), highest));
    if (level != creation.level) {
        common::log2Warn(kApiTag,
                         "addView for %s: its default level, level %lld, lies outside the levels "
                         "the camera takes, %d to %d, and stands for level %d",
                         common::LogText(creation.info.viewName).c_str(),
                         static_cast<long long>(creation.level), lowest, highest, level);
    }
    // Halfway between the heights of this level and the next: 1000 and 2000 give 1500.
    const double height =
        (camera->getCameraHeightPerLevel(level) + camera->getCameraHeightPerLevel(level + 1)) / 2;
    // Keeps the place from `add` but replaces its provisional height, which was needed only until
    // the levels were known.
    camera->jumpAt(Vector3d(creation.position.xy(), height), /*notice=*/false);
}

// To be called only once the engine has the render view, which is dereferenced without a check.
void ViewDirectory::_addViewBase(const openapi::ViewInfo& info) {
    const std::string& name = info.viewName;
    const platform::CGRect rect = viewRectOf(*_container->getEngine()->getRenderView(name));
    // Must precede the panorama branch, which fetches this mediator to give it a dispatcher.
    _module->addEventMediator(name);

    std::shared_ptr<openapi::ViewBase> view;
    if (info.viewInfoType == ViewInfoType::map) {
        view = _viewFactory->createMapviewWithName(name, rect, _engineInterface);
    } else {
        view = _viewFactory->createVialookWithName(name, rect, _engineInterface);
        const auto& engine = *_container->getEngine();
        const auto& events =
            engine.getViewManager(*engine.getRenderView(name))->getAppEventManager();
        if (const auto panoramas =
                events->getEventDispatcher(app::event::EventCategory::Panorama)) {
            _module->getEventMediator(name)->setPanoramaEventDispatcher(*panoramas);
        }
    }

    // Set before the view is entered in `_views` and handed to the connector, so nobody finds it
    // there without its limit.
    view->_largestSide = _container->largestDrawableSide();
    _views.insert_or_assign(name, view);
    _module->addAppShareBoard(name);
    _connector->setDelegate(view, name);
}

void ViewDirectory::remove(const std::string& viewName) {
    if (!_module->isInitialized()) return;
    // Clears out commands that no longer exist. Otherwise an old entry for this name would pass
    // for a removal still waiting, and no new one would be queued.
    std::erase_if(_pendingRemovals, [](const auto& entry) { return entry.second.expired(); });
    // Removing a name twice while its command still exists queues a single command.
    if (!_pendingRemovals.contains(viewName)) {
        _pendingRemovals.emplace(viewName,
                                 _engineInterface->removeRenderView(viewName, _connector));
    }
    // The host's object leaves the directory at once, even though the engine's view may still wait
    // for its command. A name without an object ends here, with its removal already queued.
    const auto entry = _views.extract(viewName);
    if (!entry) return;
    // The host may still hold the object, so the mark tells it that its view is gone.
    entry.mapped()->_removed = true;
    // A panorama view linked to the map view ends its link, which a new map view of the name
    // would not follow.
    if (entry.mapped()->mapType() == openapi::MapType::map) {
        // The removed map has already been taken out of `_views`, so it is not told of its own
        // removal.
        for (const auto& [name, view] : _views)
            view->onMapViewRemoved(viewName);
    }
}

std::shared_ptr<openapi::ViewBase> ViewDirectory::find(const std::string& viewName) const {
    const auto entry = _views.find(viewName);
    return entry == _views.end() ? nullptr : entry->second;
}

std::vector<std::shared_ptr<openapi::ViewBase>> ViewDirectory::close() {
    _module->onControllerDestroyed();
    _module->dispose();
    _container->getEngine()->setAppPlatformInterface(nullptr);

    std::vector<std::shared_ptr<openapi::ViewBase>> views;
    // The exchange empties `_views` before the loop, so the directory no longer finds any of these
    // views while their ownership passes to the caller.
    for (auto& [name, view] : std::exchange(_views, {})) {
        views.push_back(std::move(view));
    }
    return views;
}

}  // namespace zarvo::bridge
