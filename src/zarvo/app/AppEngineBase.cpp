#include "zarvo/app/AppEngineBase.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <malloc.h>

#include "zarvo/app/AppEngineGuard.h"
#include "zarvo/app/EngineFontSource.h"
#include "zarvo/app/RenderViewScene.h"
#include "zarvo/app/config/IViewInfo.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/input/touch/TouchEventManager.h"
#include "zarvo/app/input/touch/TouchEventReceiver.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/invoke/AsyncInvokableWorker.h"
#include "zarvo/base/invoke/InvokableWorker.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/geometry/factory/FontFactory.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/view/factory/RenderViewFactory.h"

namespace zarvo::app {
namespace {

/// Frees one large block in the calling thread's allocator arena. glibc trims the top of a thread's
/// own arena only when such a block is freed in it; malloc_trim, which gathers the arena's small
/// free blocks into that top, leaves it in place. Batches are built on the background thread, in
/// its arena, so after malloc_trim this runs there.
void trimOwnArena() {
    // Past the size at which a free trims, short of the one that gets pages of its own.
    constexpr std::size_t kTrimmingBlockSize = 96 * 1024;
    if (auto* block = static_cast<volatile char*>(std::malloc(kTrimmingBlockSize))) {
        block[0] = 0;
        std::free(const_cast<char*>(block));
    }
}

using base::command::ICommand;
using common::kCoreTag;

// What the commands of one frame may take before the rest waits for the next.
constexpr unsigned int kMainBudgetMilliseconds = 1;
constexpr unsigned int kInputBudgetMilliseconds = 50;
constexpr geometry::font::FontCacheOption kFontCache{
    .maxFaces = 4, .maxSizes = 8, .maxBytes = 4U << 20};
constexpr bool kRunQueueOnStop = true;
constexpr const char* kCommandFailure = "Error in a command";

/// Runs `work` and tells whether it got through. What it throws is logged after `failure`.
template <typename Work>
bool attempt(const char* failure, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        common::log2Error(kCoreTag, "%s: %s", failure, error.what());
    } catch (...) {
        common::log2Error(kCoreTag, "%s", failure);
    }
    return false;
}

/// For a call that runs a worker's whole queue. A command that throws has left the queue, so
/// calling again goes on with the next.
template <typename Work>
void runWholeQueue(Work&& work) {
    while (!attempt(kCommandFailure, work)) {
    }
}

}  // namespace

template <typename Work>
void AppEngineBase::_lifeCycleStep(const char* failure, Work&& work) {
    // A frame on another thread ends first, since a step may take away what the frame walks; a
    // step taken inside a frame, by a command or a listener, goes ahead on the frame's thread.
    const std::lock_guard frame(_frameMutex);
    const std::lock_guard lock(AppEngineGuard::GetInstance());
    attempt(failure, work);
}

void AppEngineBase::ReleaseSingltonInstance() {
    const std::lock_guard lock(AppEngineGuard::GetInstance());
    content::asset::AssetManager::ReleaseInstance();
}

AppEngineBase::AppEngineBase(AppInfo info, factory::ApiManagerMakers makers)
    : _info(std::move(info)),
      _makers(makers),
      _viewSize(_info.graphicsDeviceInfo.viewSize),
      _mainWorker(std::make_unique<base::invoke::InvokableWorker>(kRunQueueOnStop)),
      _inputWorker(std::make_unique<base::invoke::InvokableWorker>(kRunQueueOnStop)),
      _backgroundWorker(std::make_unique<base::invoke::AsyncInvokableWorker>(kRunQueueOnStop)) {
    _mainWorker->setExcutionTime(kMainBudgetMilliseconds);
    _inputWorker->setExcutionTime(kInputBudgetMilliseconds);
    common::log2Info(kCoreTag, "app diplay scale: %f", _info.graphicsDeviceInfo.displayScale);
}

AppEngineBase::~AppEngineBase() {
    common::log2Info(kCoreTag, "Engine{%ld} destroyed", _id);
}

// The life cycle

void AppEngineBase::initialize() {
    _lifeCycleStep("Error while start", [this] {
        // Views of a running engine draw with its fonts, which a second call must not replace.
        if (_initialized) return;
        _id = base::toolkit::Timer::GetCurrentTimeT();
        _frameTimer.start();
        _shareAssetPaths();
        _fontManager = geometry::factory::FontFactory::CreateFontManager(
            std::make_unique<EngineFontSource>(*this), _info.fontBaseUrl, kFontCache);
        _fontManager->initialize();
        _doInitialize();
        _initialized = true;
        common::log2Info(kCoreTag, ">>> Initialize appEngine[RELEASE]{%ld}", _id);
    });
}

std::shared_ptr<image::ImageData> AppEngineBase::_ReadBundleImage(const std::string& path) {
    auto& assets = content::asset::AssetManager::GetInstance();
    auto image = assets.getImageDataResource(path, false);
    return assets.isNullData(image) ? nullptr : image;
}

void AppEngineBase::_shareAssetPaths() {
    if (!_info.assetRootPath.ends_with('/')) _info.assetRootPath += '/';

    // All engines read one bundle and share one disk cache, so the first one's paths hold.
    auto& assets = content::asset::AssetManager::GetInstance();
    if (!assets.getRootPath().empty()) return;
    assets.setRootPath(_info.assetRootPath);
    assets.setDocumentDirectoryPath(_info.documentDirectory);
    assets.setCacheDirectoryPath(_info.cacheDirectory);
}

void AppEngineBase::start() {
    _lifeCycleStep("Error while start", [this] {
        if (!_stopped) return;
        _doStart();
        _touchReceiver = std::make_shared<input::touch::TouchEventReceiver>(*this);
        for (auto* worker : {_mainWorker.get(), _backgroundWorker.get(), _inputWorker.get()}) {
            worker->clear();
            worker->start();
        }
        _stopped = false;
        common::log2Info(kCoreTag, ">>> Start appEngine[RELEASE]{%ld}", _id);
    });
}

void AppEngineBase::resume() {
    _lifeCycleStep("Error while resume.", [this] {
        if (!_paused.exchange(false)) return;
        _resetTouches();
        _inputWorker->clear();
        _doResume();
        common::log2Info(kCoreTag, "Engine{%ld} resumed.", _id);
    });
}

void AppEngineBase::pause() {
    _lifeCycleStep("Error while pause", [this] {
        if (_paused.exchange(true)) return;
        runWholeQueue([this] { _inputWorker->stop(); });
        _resetTouches();
        _doPause();
        common::log2Info(kCoreTag, "Engine{%ld} paused", _id);
    });
}

void AppEngineBase::stop() {
    _lifeCycleStep("Error while stop", [this] {
        if (_stopped.exchange(true)) return;
        _stopWorkers();
        clear();
        _releaseAllView();
        _doStop();
        common::log2Info(kCoreTag, "Engine{%ld} stopped.", _id);
    });
}

void AppEngineBase::_stopWorkers() {
    for (auto* worker : {_mainWorker.get(), _backgroundWorker.get(), _inputWorker.get()}) {
        runWholeQueue([worker] { worker->stop(); });
    }
    // The last jobs have queued their completions, which must not meet released views later.
    _mainWorker->clear();
    _backgroundWorker->clear();
}

void AppEngineBase::release() {
    // Views and the device cannot outlive the workers and the fonts.
    stop();
    _lifeCycleStep("Error while release", [this] {
        runWholeQueue([this] { _mainWorker->release(); });
        _backgroundWorker->release();
        _doRelease();
        if (_fontManager) _fontManager->release();
        _initialized = false;
        common::log2Info(kCoreTag, "Engine{%ld} released.", _id);
    });
}

void AppEngineBase::setAppPlatformInterface(std::shared_ptr<IAppPlatformInterface> platform) {
    _platform = std::move(platform);
}

void AppEngineBase::setViewSize(const Size& size) {
    _viewSize = size;
    _updateViewSize();
}

// The frame

bool AppEngineBase::render() {
    const std::lock_guard frame(_frameMutex);
    if (!_preUpdate()) return false;
    // A command or a listener may have stopped the engine, which takes the device away.
    const bool drawn = _needDrawing && isActive() && _drawViews();
    _postUpdate();
    return drawn;
}

bool AppEngineBase::_preUpdate() {
    _elapsedMilliseconds = static_cast<unsigned int>(_frameTimer.getElapsedTime());
    _frameTimer.start();
    for (const auto& view : _views) {
        view->setTickMilliseconds(static_cast<int>(_elapsedMilliseconds));
    }
    if (_stopped || _paused) return false;

    _announce(EngineEvent::InputUpdate);
    attempt(kCommandFailure, [this] { _inputWorker->excute(); });
    attempt(kCommandFailure, [this] { _mainWorker->excute(); });
    _announce(EngineEvent::Update);

    _forEachView([this](view::IRenderView& view) {
        view.updateScene();
        // A hidden view keeps its wish until it is shown, but must not keep the others drawing.
        if (view.isValid() && view.getNeedDrawingAtNextFrame()) needDrawing();
    });
    return true;
}

void AppEngineBase::_preRender() {
    _announce(EngineEvent::PreRender);
}

void AppEngineBase::_postRender() {
    // What a view asked for while it drew is picked up by the next frame's update.
    _needDrawing = false;
    _announce(EngineEvent::PostRender);
}

void AppEngineBase::_postUpdate() {
    _announce(EngineEvent::PostUpdate);
    for (auto view = _views.rbegin(); view != _views.rend(); ++view) {
        auto& touches = *_viewLinks.at(view->get()).touchManager;
        touches.finishRead();
        touches.clearSucceeded();
    }
    // All at once, after the objects that this update made, and the list with them: after a
    // large batch it is large too.
    if (!_madeForUpdate.empty()) {
        returnFreedMemory(_madeForUpdate.size());
        _madeForUpdate = std::vector<std::shared_ptr<const void>>();
    }
    // Walking the heap costs a few milliseconds, which only a large removal is worth. What the
    // removed objects held goes with them over this frame and the next: the label system lets go
    // of its labels as it draws.
    constexpr std::size_t kManyFreedObjects = 1000;
    constexpr int kFramesUntilGivenBack = 10;
    if (std::exchange(_freedObjects, 0) >= kManyFreedObjects) {
        _framesUntilMemoryGivenBack = kFramesUntilGivenBack;
    }
    if (_framesUntilMemoryGivenBack > 0 && --_framesUntilMemoryGivenBack == 0) {
        malloc_trim(0);
        _backgroundWorker->invoke(base::command::makeCommand(trimOwnArena));
    }
}

void AppEngineBase::returnFreedMemory(std::size_t freedObjects) {
    _freedObjects += freedObjects;
}

void AppEngineBase::releaseAfterUpdate(std::shared_ptr<const void> made) {
    if (made) _madeForUpdate.push_back(std::move(made));
}

void AppEngineBase::_announce(EngineEvent type) {
    dispatch({this, type});
}

// Commands

void AppEngineBase::invoke(const std::shared_ptr<ICommand>& command) {
    _mainWorker->invoke(command);
}

void AppEngineBase::invokeInputCommand(const std::shared_ptr<ICommand>& command) {
    _inputWorker->invoke(command);
}

std::shared_ptr<ICommand> AppEngineBase::requestProcessing(std::function<void()> job,
                                                           std::function<void()> completion,
                                                           std::string name) {
    // All of it is made here rather than on the background thread, which only runs the job and
    // marks it done: what a thread allocates goes back best if that thread frees it, and the
    // request ends on the frame thread.
    struct Request {
        std::function<void()> job;
        std::function<void()> completion;
        std::string name;
        std::shared_ptr<ICommand> handle{};
        bool done = false;
    };
    const auto handle = std::make_shared<base::command::WaitingCancelCommand>();
    auto request = std::make_shared<Request>(Request{
        .job = std::move(job), .completion = std::move(completion), .name = std::move(name)});
    // The job goes with the completion so that what it captured, which may be GPU resources, is
    // let go on the frame thread, however long the caller keeps the handle.
    auto finishing = base::command::makeCommand([request] {
        const auto held = std::exchange(request->handle, nullptr);
        if (held && !held->isCancelled() && request->done) request->completion();
        request->job = {};
        request->completion = {};
    });
    auto task = [this, self = std::weak_ptr<ICommand>(handle), request, finishing]() mutable {
        // Held until the completion has run, or its command is dropped with the request.
        request->handle = self.lock();
        request->done =
            attempt(("Error in the background job " + request->name).c_str(), request->job);
        invoke(std::exchange(finishing, nullptr));
        request.reset();
    };
    handle->setTask(std::make_shared<std::function<void()>>(std::move(task)));
    _backgroundWorker->invoke(handle);
    return handle;
}

// Views

std::shared_ptr<view::IRenderView> AppEngineBase::createRenderView(
    const std::string& name, const base::toolkit::RectangleT<int>& viewport,
    const content::ContentManagerOption& option) {
    if (auto existing = getRenderView(name)) return existing;
    return _createRenderView(name, viewport, option);
}

std::shared_ptr<view::IRenderView> AppEngineBase::_createRenderView(
    const std::string& name, const base::toolkit::RectangleT<int>& viewport,
    const content::ContentManagerOption& option) {
    auto* device = _getGraphicsDevice();
    if (!device) throw std::logic_error("a render view needs a started engine");

    auto view = view::factory::CreateRenderView(
        name, *device, std::make_unique<RenderViewScene>(option), _fontManager);
    view->initialize();
    view->setViewport(viewport);
    _views.push_back(view);

    auto& links = _viewLinks[view.get()];
    links.onVisibilityChanged =
        view->subscribe(view::ViewEvent::VisibilityChanged, this, &AppEngineBase::needDrawing);
    links.onViewportChanged =
        view->subscribe(view::ViewEvent::ViewportChanged, this, &AppEngineBase::needDrawing);
    links.touchManager = std::make_shared<input::touch::TouchEventManager>(this, view.get());
    if (_touchReceiver) _touchReceiver->addRenderView(view);

    view->getSceneManager()->update();
    return view;
}

void AppEngineBase::removeRenderView(const std::string& name) {
    const auto view = getRenderView(name);
    if (!view) {
        common::log2Warn(kCoreTag, "없는 render view를 지우려 함. %s",
                         common::LogText(name).c_str());
        return;
    }

    if (_touchReceiver) _touchReceiver->removeReceiverInfo(name);
    if (const auto manager = getViewManager(*view)) manager->release();
    _viewManagers.erase(view->getName());
    view->release();
    _viewLinks.erase(view.get());
    std::erase(_views, view);
    // Its last picture is still on the surface.
    needDrawing();
}

void AppEngineBase::_releaseAllView() {
    for (const auto& [name, manager] : _viewManagers) {
        manager->release();
    }
    _viewLinks.clear();
    for (const auto& view : _views) {
        view->release();
    }
    _touchReceiver.reset();
    _views.clear();
    _viewManagers.clear();
    _platform.reset();
}

std::shared_ptr<view::IRenderView> AppEngineBase::getRenderView(const std::string& name) const {
    const auto found = std::ranges::find(_views, name, &view::IRenderView::getName);
    return found != _views.end() ? *found : nullptr;
}

std::shared_ptr<config::IViewManager> AppEngineBase::makeView(
    view::IRenderView* view, const std::shared_ptr<config::IViewInfo>& viewInfo) {
    _resetTouches();

    auto manager = getViewManager(*view);
    if (!manager) {
        manager = viewInfo->createViewManager(this, view);
        // Stored first: the API managers that it creates look each other up through the engine.
        _viewManagers.emplace(view->getName(), manager);
        manager->initialize();
    }
    manager->createView(viewInfo);
    return manager;
}

std::shared_ptr<config::IViewManager> AppEngineBase::getViewManager(
    const view::IRenderView& view) const {
    const auto found = _viewManagers.find(view.getName());
    return found != _viewManagers.end() ? found->second : nullptr;
}

std::shared_ptr<input::touch::ITouchEventManager> AppEngineBase::getTouchEventManager(
    const view::IRenderView* view) const {
    if (!view) return nullptr;
    const auto found = _viewLinks.find(view);
    if (found == _viewLinks.end()) throw std::logic_error("invalid render view");
    return found->second.touchManager;
}

void AppEngineBase::_resetTouches() {
    if (_touchReceiver) _touchReceiver->resetAll();
}

}  // namespace zarvo::app
