/*
 * Runs a map engine inside a container and keeps one directory of views for each run. initEngine
 * and startEngine set it going, but the directory is made only when the container's engine-started
 * notice arrives, and until then adding a view throws. Further notices drive the rest: a stop
 * disposes of the views, a request for configurations has the host add them, and a resize is
 * passed on to the host. Adding, removing and resizing share the list of taken names and the flags
 * about the first view, and disposal resets the names and the added flag. Unfit sizes and names
 * are logged and refused before they reach the engine.
 */
#include "zarvo/bridge/ZVController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "bridge/container/MapContainer.h"
#include "bridge/controller/ViewDirectory.h"
#include "bridge/convert/ImageConverter.h"
#include "interface/records/Enumerations.h"
#include "interface/records/Places.h"
#include "interface/records/Texts.h"
#include "interface/records/ViewSizes.h"
#include "zarvo/bridge/Exceptions.h"
#include "zarvo/bridge/Notifications.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/platform/NotificationCenter.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::bridge {

using common::kApiTag;
using platform::CGSize;

// A null container throws before the count goes up. The destructor doesn't run for an object whose
// constructor threw, so the count stays balanced.
ZVController::ZVController(std::shared_ptr<ZVViewContainer> container,
                           std::shared_ptr<ViewFactory> views)
    : _container(std::move(container)), _viewFactory(std::move(views)) {
    if (!_container) {
        throw std::invalid_argument(
            "ZVController: its container is null; make it with the ZVViewContainer it shows in");
    }
    if (_container->_controllerCount++ > 0) {
        // Both would hear the container's notices and remove each other's views.
        common::log2Warn(kApiTag,
                         "a second ZVController is made on a container that has one already; a "
                         "container takes one controller, so make one container for each");
    }
    _addObservers();
}

// With no directory there is nothing to stop or clear. Otherwise the engine stops first, and if
// its stop notice has already disposed of the views, the call to dispose here finds _views null
// and returns.
ZVController::~ZVController() {
    --_container->_controllerCount;
    if (!_views) return;
    stopEngine();
    dispose();
}

void ZVController::_addObservers() {
    const auto observe = [this](std::string_view name, auto handler) {
        // Each registration names this container's render view as the sender, which keeps apart
        // the notices of controllers on different containers. The handlers capture this, so the
        // registrations are tied to the controller's own life.
        _observers.push_back(platform::NotificationCenter::defaultCenter().addObserver(
            name, &_container->renderView(), [handler](const auto&) { handler(); }));
    };
    observe(notification::kEngineStarted, [this] { _onEngineStarted(); });
    observe(notification::kEngineStopped, [this] { dispose(); });
    observe(notification::kViewResized, [this] { _onResize(); });
    // The host answers this by calling addView, so addView must be ready to run inside a notice.
    observe(notification::kCreateConfigs, [this] {
        if (const auto host = delegate()) host->addViews();
    });
}

void ZVController::initEngine() {
    _container->initEngine();
}

// True means that the start was handed to the container, not that views can be added: _views is
// set by the engine-started notice. Each refusal leaves the engine untouched, so the host can
// correct the cause and call again.
bool ZVController::startEngine() {
    // The map container is never quite empty, so it is the host's own frame that counts.
    const CGSize size = _container->bounds().size;
    if (size.width == 0 || size.height == 0) {
        common::log2Info(kApiTag,
                         "startEngine waits: the container has no area (%g x %g points); give it a "
                         "frame and call startEngine again",
                         size.width, size.height);
        return false;
    }
    if (!_container->_mapContainer->engineMade()) {
        common::log2Warn(kApiTag,
                         "startEngine refused: there is no engine yet; call initEngine first");
        return false;
    }
    if (!_isDrawable(size)) return false;
    _container->startEngine();
    return true;
}

bool ZVController::_isDrawable(CGSize size) const {
    const double scale = platform::UIScreen::mainScreen().scale;
    // Written as !(scale > 0) so that NaN fails too, since every comparison with NaN is false.
    if (!(scale > 0) || !std::isfinite(scale)) {
        common::log2Warn(kApiTag,
                         "startEngine refused: the screen's scale, %g pixels per point, is not a "
                         "positive number; set UIScreen::mainScreen().scale to that of the screen "
                         "(1, 2 or 3) before initEngine",
                         scale);
        return false;
    }
    const double largest = _container->_mapContainer->largestDrawableSide();
    // Limits are in pixels, sizes in points. With a scale of 3 and a largest side of 4096, 1365
    // points make 4095 pixels and fit, while 1366 make 4098 and don't. A largest side of 0 sets no
    // upper limit. A NaN or negative side fails the first comparison.
    const auto fits = [&](double points) {
        return points * scale >= 1 && (largest == 0 || points * scale <= largest);
    };
    if (fits(size.width) && fits(size.height)) return true;
    char range[64] = "at least 1 pixel";
    if (largest > 0) std::snprintf(range, sizeof range, "from 1 to %g pixels", largest);
    common::log2Warn(kApiTag,
                     "startEngine refused: the container's size, %g x %g points, is %g x %g "
                     "pixels, and the device draws %s a side; give it a size within that and call "
                     "startEngine again",
                     size.width, size.height, size.width * scale, size.height * scale, range);
    return false;
}

void ZVController::stopEngine() {
    _container->stopEngine();
}

void ZVController::startRendering() {
    _container->startRendering();
}

void ZVController::stopRendering() {
    _container->stopRendering();
}

void ZVController::enableProMotionSupport(bool enable) {
    _proMotionSupport = enable;
    // The wish is stored as given, but takes effect only on a display that supports it. A rate of
    // 0 stands for every refresh of the display; otherwise the standard rate applies.
    const bool everyRefresh = enable && _container->proMotionDisplay();
    _container->setPreferredFPS(everyRefresh ? 0 : MapContainer::kStandardFPS);
}

void ZVController::_onEngineStarted() {
    // A resize noted before this run must not be reported after its first view, so the note is
    // dropped along with the old directory.
    _needResize = false;
    _views = std::make_shared<ViewDirectory>(_container->_mapContainer, _viewFactory);
}

void ZVController::_onResize() {
    // Before the first view is added the host isn't told; the resize is only noted, and _addView
    // reports it later. Several early resizes lead to one report, which reads the bounds at that
    // time.
    if (_hasAddedView) return _reportContainerSize();
    common::log2Info(kApiTag, "ZVController not initialized.");
    _needResize = true;
}

void ZVController::_reportContainerSize() {
    if (const auto host = delegate()) host->containerDidResized(_container->bounds().size);
}

AddViewResult ZVController::addView(const openapi::MapviewInfo& info,
                                    std::optional<CGSize> viewSize) {
    // A map view goes the same way as the others, as a plain ViewInfo of type map. The full record
    // travels beside it by pointer, and a null pointer marks a view that has no map settings.
    return _addView({.viewName = info.viewName,
                     .appName = info.appName,
                     .viewInfoName = info.viewInfoName,
                     .viewInfoType = openapi::ViewInfoType::map,
                     .enabledInitially = info.enabledInitially},
                    &info, viewSize);
}

AddViewResult ZVController::addView(const openapi::ViewInfo& info, std::optional<CGSize> viewSize) {
    return _addView(info, nullptr, viewSize);
}

AddViewResult ZVController::_addView(const openapi::ViewInfo& info,
                                     const openapi::MapviewInfo* mapInfo,
                                     std::optional<CGSize> viewSize) {
    // This copy keeps the directory alive through the call to add, even if _views is reset while
    // that call blocks.
    const auto views = _views;
    if (!views) throw ZVInitializeException();

    // Only a call with a size is checked against _configNames. Names from setMapConfigs are
    // already in that list before their views exist, so those views have to be added without a
    // size, or they would be turned down as duplicates.
    if (viewSize && std::ranges::find(_configNames, info.viewName) != _configNames.end()) {
        common::log2Info(kApiTag, "Warning! - Already exist");
        return AddViewResult::duplicate;
    }
    // One name leads to one view: removing it would remove both, and calls would go to either.
    if (views->find(info.viewName)) {
        common::log2Warn(kApiTag,
                         "addView refused for %s: a view of that name exists already; remove it "
                         "first, or give the new one another name",
                         common::LogText(info.viewName).c_str());
        return AddViewResult::duplicate;
    }
    // The name is reserved before the view is made, so that a nested call for the same name is
    // refused. Each failing path below has to release it again.
    if (viewSize) _configNames.push_back(info.viewName);

    const CGSize whole = _container->renderView().bounds().size;
    // Without a size the view fills the render view, in whole points: 375.5 by 667 gives 375 by
    // 667. A side under one point becomes 0, which the next check refuses.
    const CGSize size =
        viewSize.value_or(CGSize{std::trunc(whole.width), std::trunc(whole.height)});
    if (!_isSoundView(info, mapInfo, size)) {
        if (viewSize) std::erase(_configNames, info.viewName);
        return AddViewResult::failed;
    }
    const bool created = views->add(info, mapInfo, size);
    // The name of a view that could not be made is free for the next try.
    if (!created && viewSize) std::erase(_configNames, info.viewName);

    // Set even when the creation failed, so from here on resizes go straight to the host. A view
    // refused by _isSoundView doesn't get this far.
    _hasAddedView = true;
    // The exchange clears the note before the host is called, so a resize that the host sets off
    // in its handler doesn't repeat this report.
    if (std::exchange(_needResize, false)) _reportContainerSize();
    return created ? AddViewResult::created : AddViewResult::failed;
}

bool ZVController::_isSoundView(const openapi::ViewInfo& info, const openapi::MapviewInfo* mapInfo,
                                CGSize size) const {
    // A view smaller than a pixel would be made, and would never draw.
    if (const auto fault = _faultOfViewRect({.size = size})) {
        common::log2Warn(kApiTag,
                         "addView refused for %s: %s; give it a size, or lay out the container "
                         "first",
                         common::LogText(info.viewName).c_str(), fault->c_str());
        return false;
    }
    if (const auto fault = openapi::enumerations::FaultOf(info.viewInfoType, "its view type")) {
        common::log2Warn(kApiTag, "addView refused for %s: %s; nothing is added",
                         common::LogText(info.viewName).c_str(), fault->c_str());
        return false;
    }
    // Only a map view has a default position to check. The position may lack a coordinate, but one
    // that is faulty in another way stops the view.
    const auto fault =
        mapInfo ? openapi::places::FaultOf(mapInfo->defaultPosition, /*needsCoordinate=*/false)
                : std::nullopt;
    if (fault) {
        common::log2Warn(kApiTag, "addView refused for %s: its default position %s",
                         common::LogText(info.viewName).c_str(), fault->c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ZVController::_faultOfViewRect(platform::CGRect rect) const {
    return openapi::views::FaultOfRect(rect, platform::UIScreen::mainScreen().scale,
                                       _container->_mapContainer->largestDrawableSide());
}

void ZVController::removeView(const std::string& viewName) {
    const auto views = _views;
    if (!views) return;

    // The name may belong to the view itself, which this can be the end of.
    const auto view = views->find(viewName);
    // The name may still be listed from setMapConfigs although its view was never made. Erasing it
    // frees the name for an addView with a size.
    if (!view) {
        std::erase(_configNames, viewName);
        common::log2Warn(kApiTag,
                         "removeView refused: no view of this controller has the name %s; nothing "
                         "is removed",
                         openapi::texts::Shown(viewName).c_str());
        return;
    }
    // Only a view whose name is in _configNames is announced to the host and cleared; any other is
    // just taken out of the directory. The host is told while find still leads to the view, so the
    // removal comes last.
    if (std::erase(_configNames, viewName) > 0) _clearView(*view);
    views->remove(viewName);
}

std::shared_ptr<openapi::ViewBase> ZVController::_findView(const std::string& viewName) const {
    return _views ? _views->find(viewName) : nullptr;
}

void ZVController::_clearView(openapi::ViewBase& view) const {
    // The host hears first, while the view still holds what clear takes away.
    if (const auto host = delegate()) host->viewWillDestroyed(view);
    view.clear();
}

void ZVController::resizeSubView(openapi::ViewBase& view, platform::CGRect rect) {
    if (!_hasAddedView) {
        common::log2Info(kApiTag, "API not initialized");
        throw ZVInitializeException();
    }
    // A removed view's name may belong to a new view, which the removed one's object must not
    // reach.
    if (view.isRemoved()) {
        common::log2Warn(kApiTag,
                         "resizeSubView refused for %s: the view has been removed; add the view "
                         "again and use the object that it gives",
                         common::LogText(view.viewName()).c_str());
        return;
    }
    if (const auto fault = _faultOfViewRect(rect)) {
        common::log2Warn(kApiTag, "resizeSubView refused for %s: %s; the view stays where it is",
                         common::LogText(view.viewName()).c_str(), fault->c_str());
        return;
    }
    // The engine is given the rectangle first, then the public object records the same one, so
    // that both agree on where the view lies.
    _views->module().resizeSubView(view.viewName(), rect);
    view.setViewRect(rect);
}

void ZVController::setInitConfigCount(int count) {
    if (count < 0) {
        common::log2Warn(kApiTag,
                         "setInitConfigCount refused: its count, %d, is negative; the count "
                         "stays %d",
                         count, _initConfigCount);
        return;
    }
    _initConfigCount = count;
}

void ZVController::setMapConfigs(const std::vector<openapi::ViewInfo>& configs) {
    // The new list replaces the old one, including names that addView had put there. Views that
    // exist are left alone, and their names are still guarded by the directory.
    _configNames.clear();
    std::size_t passedOver = 0;
    std::optional<std::string> first;
    for (std::size_t index = 0; index < configs.size(); ++index) {
        // A view without a name is one that addView refuses; it stands for none.
        if (auto fault = openapi::texts::FaultOfName(configs[index].viewName, "its view name")) {
            // Only the first fault is kept for the log, and indexes count from 0: if the second
            // and fourth of five entries are bad, the log says 2 of 5 and quotes entry 1.
            if (!passedOver++) first = "entry " + std::to_string(index) + ": " + *fault;
            continue;
        }
        _configNames.push_back(configs[index].viewName);
    }
    if (passedOver) {
        common::log2Warn(kApiTag,
                         "setMapConfigs: %zu of %zu entries passed over, the rest taken; %s",
                         passedOver, configs.size(), first->c_str());
    }
}

void ZVController::clearDiskCache() {
    if (_views) _views->engineInterface().clearDiskCache();
}

void ZVController::clearMemoryCache(const std::string& viewName) {
    if (!_views) return;
    if (!_views->find(viewName)) {
        common::log2Warn(kApiTag,
                         "clearMemoryCache refused: no view of this controller has the name %s; "
                         "nothing is cleared",
                         openapi::texts::Shown(viewName).c_str());
        return;
    }
    // The graphics context has to be current before the engine clears the view's cache, so this
    // call stays ahead of the next one.
    _container->_mapContainer->makeGraphicsCurrent();
    _views->engineInterface().clearMemoryCache(viewName);
}

void ZVController::clearViewInfoCaches() {
    if (_views) _views->engineInterface().clearViewInfoCaches();
}

std::string ZVController::createMD5(const std::string& text) {
    // The bytes are passed with their length, so a zero byte inside the text doesn't cut it short.
    return bridge::createMD5({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ZVController::dispose() {
    _hasAddedView = false;
    _configNames.clear();
    // _views is emptied before any host code runs, so a nested dispose returns at once and a
    // nested addView throws. The local pointer keeps the directory alive until the loop is done.
    const auto views = std::exchange(_views, nullptr);
    if (!views) return;

    // A view's delegate may destroy this controller, so nothing of it is used from here on.
    const auto host = delegate();
    for (const auto& view : views->close()) {
        if (host) host->viewWillDestroyed(*view);
        view->clear();
    }
}

}  // namespace zarvo::bridge
