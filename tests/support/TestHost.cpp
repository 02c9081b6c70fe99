/*
 * Hosts the whole map container in a test and plays the part of the app around it: configuration,
 * run loop, screen and touches. The constructor fills in process-wide objects and the destructor
 * resets them, so two hosts must not overlap. Time passes through `frame`, which advances the
 * clock, turns the run loop and waits for Metal. `finishWork` and `settle` repeat frames until
 * loads and jobs are done, and the gestures put frames between their touch events. The present
 * handler keeps the latest picture and a count, by which `frame` and `settle` tell whether
 * anything was shown.
 */
#include "tests/support/TestHost.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "bridge/container/MapContainer.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/Dispatch.h"
#include "platform/metal/MTLDevice.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/content/AsyncContentManager.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/view/IRenderView.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

// The began, moved and ended events of a gesture carry the same id, which makes them one touch.
constexpr std::int64_t kFinger = 1;
constexpr int kDragSteps = 10;

/// Longer than the wait for a second tap, and than the rest that rules out a fling.
constexpr auto kGestureRest = 500ms;

bool wantsMetal(const HostOptions& options) {
    // An explicit option wins over the environment. With neither set, the answer is false.
    if (options.renderMode) return options.renderMode == RenderMode::metal;
    const char* backEnd = std::getenv("ZARVO_TEST_BACKEND");
    return backEnd && std::string_view(backEnd) == "metal";
}

// Sets the global configuration before it constructs the container, so that whatever the container
// reads on creation is in place.
std::shared_ptr<ZVViewContainer> makeContainer(const ServerAddresses& server,
                                               const HostOptions& options,
                                               const TempFolder& folder) {
    Bundle& bundle = Bundle::mainBundle();
    bundle.setValue(Bundle::kIdentifierKey, "com.example.test");
    bundle.setValue(kAppKey, "test-key");
    bundle.setValue(kServiceAddressKey, server.config);
    bundle.setValue(kFontAddressKey, server.fonts);
    FileManager::defaultManager().setCachesDirectory(folder.path("caches"));
    FileManager::defaultManager().setDocumentsDirectory(folder.path("documents"));
    UIScreen::mainScreen().scale = options.screenScale;
    setMetalDeviceEnabled(wantsMetal(options));
    return std::make_shared<ZVViewContainer>(CGRect{.size = options.size});
}

/// Metal draws behind the run loop's back; a test wants each frame before it goes on.
void awaitMetalFrame(const ZVViewContainer& container) {
    if (container.renderMode() != RenderMode::metal) return;
    // The order follows a frame's way: queued work may still hand commands to the device, and the
    // layer's frame is delivered once the device is idle.
    platform::DispatchQueue::global().drain();
    platform::MTLDevice::systemDefault()->waitUntilIdle();
    static_cast<platform::CAMetalLayer&>(*container.renderView().layer()).deliverFinishedFrame();
}

}  // namespace

// `makeContainer` uses `_folder`, so that member must be declared before `_container`, and
// `_container` before the two members built from it.
TestHost::TestHost(const ServerAddresses& server, const HostOptions& options)
    : _container(makeContainer(server, options, _folder)),
      _controller(std::in_place, _container),
      _input(_container) {
    // The handler captures `this`, so the host must stay at its address for as long as the
    // container can present.
    _container->setPresentHandler([this](const PresentedFrame& frame) {
        _picture = {frame.width, frame.height, frame.pixels};
        ++_presentedCount;
    });
}

TestHost::~TestHost() {
    // The controller and the container go first, while the asset manager and the global settings
    // they were made with still exist.
    destroy();
    content::asset::AssetManager::ReleaseInstance();
    setMetalDeviceEnabled(false);
    Bundle::mainBundle() = {};
    FileManager::defaultManager() = {};
    UIScreen::mainScreen() = {};
    UIApplication::sharedApplication() = {};
}

// Must not be called after `destroy`, which leaves `_container` null.
app::IAppEngine& TestHost::engine() const {
    return *static_cast<bridge::MapContainer&>(_container->renderView()).getEngine();
}

void TestHost::start() {
    // Makes a repeated call harmless while rendering is on.
    if (_controller->rendering()) return;
    _controller->initEngine();
    _controller->startEngine();
    _controller->startRendering();
}

void TestHost::destroy() {
    _controller.reset();
    _container.reset();
}

ZarvoMap& TestHost::map() {
    // The first call starts the engine and adds a view of the container's full size; later calls
    // find that view and return it.
    if (!_controller->getView(kMapName)) {
        start();
        const MapviewInfo info{.viewName = kMapName};
        if (_controller->addView(info, _container->bounds().size) != AddViewResult::created) {
            throw std::runtime_error("the map view could not be added");
        }
    }
    return *_controller->getView<ZarvoMap>(kMapName);
}

bool TestHost::frame(std::chrono::milliseconds time) {
    // Compared at the end, so a frame presented during the Metal wait counts as well.
    const int before = _presentedCount;
    _checks.frameBegins();
    _clock.advance(time);
    RunLoop::mainRunLoop().turn();
    // After `destroy` there is no container, but the run loop can still be turned, for work left
    // behind.
    if (_container) awaitMetalFrame(*_container);
    _checks.frameEnded();
    return _presentedCount != before;
}

void TestHost::runFor(std::chrono::milliseconds time) {
    // A remainder shorter than `kFrameTime` still gets a whole frame.
    for (; time > 0ms; time -= kFrameTime) {
        frame();
    }
}

bool TestHost::_hasPendingLoads() const {
    return std::ranges::any_of(engine().getRenderViews(), [](const auto& view) {
        // Throws std::bad_cast if a view has another kind of content manager. The cast comes
        // before the validity check, so it applies to invalid views too.
        const auto& content =
            dynamic_cast<content::AsyncContentManager&>(*view->getContentManager());
        return view->isValid() && content.hasPendingLoads();
    });
}

void TestHost::_finishBackgroundJobs() {
    // Jobs run in order, so this one completes last.
    const auto done = std::make_shared<bool>(false);
    engine().requestProcessing([] {}, [done] { *done = true; }, "Wait for the jobs before");
    const bool finished = waitUntil([&] {
        // Frames of zero length turn the run loop, so completions can arrive, without moving the
        // stepped clock.
        frame(0ms);
        return *done && !_hasPendingLoads();
    });
    if (!finished) throw std::runtime_error("loads or background jobs never finished");
}

void TestHost::finishWork() {
    // A command may start a job, whose completion may start another.
    constexpr int kRounds = 3;
    // Lets commands that are already queued run first, so that the jobs they start are in line
    // before the first round.
    frame(0ms);
    for (int round = 0; round < kRounds; ++round) {
        _finishBackgroundJobs();
    }
}

void TestHost::queueHeavyCommands(std::function<bool()> busy, int mostFrames) {
    // One part a frame, each past the budget of a frame's commands while the work is busy, and
    // none once it is not.
    const auto shared = std::make_shared<std::function<bool()>>(std::move(busy));
    for (int part = 0; part < mostFrames; ++part) {
        engine().invoke(base::command::makeCommand([this, shared] {
            // If `busy` holds for the first three of ten parts, the clock moves by 6 ms in all and
            // the other seven do nothing. The command uses the host, which must outlive it.
            if ((*shared)()) _clock.advance(2ms);
        }));
    }
}

const Picture& TestHost::settle() {
    constexpr int kMostFrames = 400;
    constexpr auto kStride = 50ms;
    for (int step = 0; step < kMostFrames; ++step) {
        // Taken before `finishWork`, so a picture presented by its frames also counts as a change
        // and leads to another step.
        const int before = _presentedCount;
        finishWork();
        frame(kStride);
        // Quiet means that a whole step presented nothing and no load is pending. With 400 steps
        // of 50 ms, the map gets 20 seconds of stepped time before this gives up.
        if (_presentedCount == before && !_hasPendingLoads()) return _picture;
    }
    throw std::runtime_error("the map never stopped drawing");
}

// Starts the map if need be, through `map`. The projection is in pixels and touches are in points:
// pixel 300 at a scale of 3 is point 100.
CGPoint TestHost::pointOf(const MapPoint& place) {
    const auto view = engine().getRenderView(map().viewName());
    const Vector2d pixel = view->project2d(bridge::ZVCoordConverter::toWorld(place));
    const double scale = UIScreen::mainScreen().scale;
    return {pixel.x / scale, pixel.y / scale};
}

base::toolkit::PointT<int> TestHost::pixelOf(const MapPoint& place) {
    const CGPoint point = pointOf(place);
    const double scale = UIScreen::mainScreen().scale;
    // Rounds to the nearest pixel, so 99.6 becomes 100, where a plain cast would give 99.
    return {static_cast<int>(std::lround(point.x * scale)),
            static_cast<int>(std::lround(point.y * scale))};
}

void TestHost::tap(CGPoint point) {
    _input.touchesBegan({{kFinger, point}});
    // A frame between the two events lets the press be handled before the release.
    frame();
    _input.touchesEnded({{kFinger, point}});
    // Waits out the time for a second tap, so that a following `tap` is not joined to this one.
    runFor(kGestureRest);
}

void TestHost::drag(CGPoint from, CGPoint to) {
    _input.touchesBegan({{kFinger, from}});
    frame();
    for (int step = 1; step <= kDragSteps; ++step) {
        // From x = 100 to x = 200 the moves go to 110, 120 and so on; the tenth has a progress of
        // 1 and lands exactly on `to`.
        const double progress = static_cast<double>(step) / kDragSteps;
        _input.touchesMoved(
            {{kFinger, {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)}}});
        frame();
    }
    // The finger rests at the end before it lifts, so the release does not start a fling that
    // would carry the map past `to`.
    runFor(kGestureRest);
    _input.touchesEnded({{kFinger, to}});
    frame();
}

}  // namespace zarvo::test
