/*
 * Drives one engine's life cycle, its display loop and its touch input for the containers of each
 * graphics interface. Life-cycle calls become queued steps, which run at once unless the engine is
 * already being called; steps asked for from a frame run when that frame has returned. A turn of
 * the display loop enters at `_onRefresh`, draws through the subclass's `_drawView`, then empties
 * the queue. Touches and scrolls pass through a converter that lives only from `_beginDrawing` to
 * `_endDrawing`. The `_insideEngine` flag ties these paths together, so a new call into the engine
 * that can reach host callbacks needs the guard too.
 */
#include "bridge/container/MapContainer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "bridge/container/AssetAccessorIOS.h"
#include "bridge/container/HostDescription.h"
#include "bridge/module/OffTheLoop.h"
#include "bridge/touch/TouchEventConverter.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/bridge/BundleKeys.h"
#include "zarvo/bridge/Notifications.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/platform/Bundle.h"
#include "zarvo/platform/CALayer.h"
#include "zarvo/platform/FileManager.h"
#include "zarvo/platform/NotificationCenter.h"
#include "zarvo/platform/UIApplication.h"
#include "zarvo/platform/UIDevice.h"
#include "zarvo/platform/UIScreen.h"
#include "zarvo/platform/UserDefaults.h"

namespace zarvo::bridge {
namespace {

namespace fs = std::filesystem;
using platform::TouchSet;
using platform::UIEvent;
using platform::UITouchPhase;

constexpr platform::Version kFirstVersionWithScrolling{13, 4};
constexpr std::string_view kVersionOfLastRun = "VersionOfLastRun";

/// A scroll ends one frame further on, so that the engine sees the speed it ended with.
constexpr double kScrollLeadSeconds = 0.016;

// The address only tells containers apart in the log. It is narrowed to `unsigned`, so with 32
// bits 0x123456780 is printed as 23456780; a long class name is cut at the end of the buffer.
std::string makeLogPrefix(const char* className, const void* object) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "[%s(%x)]", className,
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(object)));
    return text.data();
}

// Neither failure is thrown or returned: each is logged and the engine's start goes on. The backup
// exclusion is tried even when the folder could not be created.
void prepareCacheFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        common::log2Error(common::kApiTag,
                          "the cache folder %s cannot be used: %s. Maps are still drawn, but "
                          "nothing they load is kept for the next run.",
                          common::LogText(folder.string()).c_str(), error.message().c_str());
    }
    if ((error = platform::FileManager::excludeFromBackup(folder))) {
        common::log2Error(common::kApiTag, "Error excluding %s from backup %d",
                          common::LogText(folder.filename().string()).c_str(), error.value());
    }
}

/// The view configurations and their styles are the disk cache's long-term entries, with the fonts
/// they name; the engine is not running yet, so the cache is opened for this alone.
bool clearLongTermCache(const app::AppInfo& info) {
    using base::cache::DiskCache;
    DiskCache cache(info.cacheDirectory, info.assetRootPath, base::cache::DiskCacheSpec::Small);
    const bool cleared = cache.clear(base::cache::DiskCacheType::LongTerm);
    cache.release();
    return cleared;
}

}  // namespace

/// Marks a call into the engine that may reach the host's callbacks.
class MapContainer::InsideEngine {
public:
    // Keeps the earlier value of the flag, so that guards can nest: an inner guard restores true,
    // and only the outermost one restores false.
    explicit InsideEngine(MapContainer& container)
        : _flag(container._insideEngine), _before(std::exchange(_flag, true)) {}
    ~InsideEngine() { _flag = _before; }
    InsideEngine(const InsideEngine&) = delete;
    InsideEngine& operator=(const InsideEngine&) = delete;

private:
    // Must stay declared before `_before`, whose initialiser reads the flag through this reference
    // and sets it to true.
    bool& _flag;
    bool _before;
};

MapContainer::MapContainer(platform::CGRect frame, std::shared_ptr<platform::CALayer> layer,
                           std::string bundlePath, const char* className)
    : UIView(frame, std::move(layer)),
      _bundlePath(std::move(bundlePath)),
      _prefix(makeLogPrefix(className, this)) {
    setMultipleTouchEnabled(true);
    if (platform::UIDevice::currentDevice().systemVersion >= kFirstVersionWithScrolling) {
        // The handler holds a plain `this`, because no shared pointer to the container can be had
        // while it is being constructed.
        addGestureRecognizer(std::make_shared<platform::UIPanGestureRecognizer>(
            [this](const auto& recognizer) { _handleScrollGesture(recognizer); }));
    }
}

// Defined here because the header only forward-declares `TouchEventConverter`, and destroying the
// `unique_ptr` to it needs the complete type.
MapContainer::~MapContainer() = default;

// A true result does not promise an engine yet: while an `initEngine` made from a callback waits
// in the queue, `getEngine()` is still null.
bool MapContainer::engineMade() const {
    return _engine ||
           std::ranges::find(_requests, &MapContainer::_initializeView) != _requests.end();
}

// Queues first and then runs, so steps keep the order of the calls. If a callback within a frame
// asks for `stopRendering` and then `stopEngine`, both wait, and `_onRefresh` runs them in that
// order after the frame.
void MapContainer::_request(Step step) {
    _requests.push_back(step);
    if (!_insideEngine) _runRequests();
}

void MapContainer::_runRequests() {
    // A step may lead the host to drop its last reference, so the container keeps itself alive
    // until the loop ends. This needs a `shared_ptr` owner: no step can be requested from a
    // constructor.
    const auto self = shared_from_this();
    while (!_requests.empty()) {
        const Step step = _requests.front();
        // Removed before it runs, because a step that makes another request outside the engine
        // enters this method again and would otherwise repeat itself.
        _requests.pop_front();
        (this->*step)();
    }
}

app::AppInfo MapContainer::_makeAppInfo(float fallbackDpi) const {
    app::AppInfo info = describeHost(fallbackDpi);
    if (info.appKey.empty()) {
        common::log2Warn(common::kApiTag,
                         "initEngine: the main bundle has no %s, so the map server is asked for "
                         "the map without an app key",
                         std::string(kAppKey).c_str());
    }
    // Must be set before `_clearConfigCache`, which opens the disk cache with this path.
    info.assetRootPath = _bundlePath + "/assets/";

    prepareCacheFolder(fs::path(info.cacheDirectory) / "vectormap");
    _clearConfigCache(info);

    auto accessor = std::make_shared<AssetAccessorIOS>();
    accessor->setRootPath(info.assetRootPath);
    content::asset::AssetManager::GetInstance().setAssetAccessor(std::move(accessor));
    return info;
}

// Compares the program's version with the one stored by the last run. Any difference clears the
// long-term entries, a downgrade included: 2.1 followed by 2.2 clears, a second run of 2.2 does
// not. On a first run there is nothing to compare, so nothing is cleared.
void MapContainer::_clearConfigCache(const app::AppInfo& info) const {
    const auto version = platform::Bundle::mainBundle().value(platform::Bundle::kVersionKey);
    auto defaults = platform::UserDefaults::standardUserDefaults();
    const auto lastVersion = defaults.stringForKey(kVersionOfLastRun);

    if (!lastVersion) {
        _logInfo("First run.");
    } else if (lastVersion == version) {
        _logInfo("Not first run.");
    } else {
        _logInfo(clearLongTermCache(info) ? "Clear config caches" : "Clear config caches failed");
    }
    // Stored only after the comparison, which needs the old value.
    defaults.setString(kVersionOfLastRun, version);
    defaults.synchronize();
}

// At the moment of the post `isActive()` is still false; it turns true just after.
void MapContainer::_announceStartedEngine() {
    _post(notification::kCreateConfigs);
    _active = true;
}

// Needs an engine. The converter is made before the loop starts, so input is never accepted
// without one; `_endDrawing` goes the other way and stops the loop before it pauses the engine.
void MapContainer::_beginDrawing() {
    _touchConverter = std::make_unique<TouchEventConverter>(*this, *_engine);
    _engine->resume();
    _engine->needDrawing();
    _startAnimation();
    _post(notification::kRenderingStarted);
}

void MapContainer::_endDrawing() {
    _stopAnimation();
    _engine->pause();
    _touchConverter.reset();
}

void MapContainer::_stopAndAnnounceEngine(const char* logText) {
    // Once inactive, the container would ignore every request to stop its loop.
    _doStopRendering();

    // Stopping runs the commands that are still queued, and their callbacks.
    const InsideEngine inside(*this);
    // Stopping may delete GPU objects, and this happens outside a frame.
    makeGraphicsCurrent();
    _engine->stop();
    _logInfo(logText);
    // The guard is still in force here, so a life-cycle call made by an observer during the post
    // is queued. `isActive()` is still true at this point.
    _post(notification::kEngineStopped);
    _active = false;
}

platform::Registration MapContainer::_makeLoop() {
    return platform::RunLoop::mainRunLoop().addDisplayLink(_preferredFramesPerSecond,
                                                           [this] { _onRefresh(); });
}

void MapContainer::_startAnimation() {
    // A second start keeps the loop that runs, and with it the frame rate it was made with.
    if (!_loop) _loop = _makeLoop();
}

void MapContainer::_onRefresh() {
    if (_insideEngine) return;  // a callback is turning the run loop
    // A turn from another thread would draw with a surface that is current on that one, or race
    // with it.
    if (_engine && std::this_thread::get_id() != _engineThread) {
        tellCallOffTheLoop();
        return;
    }

    // A callback during the frame may release the last outside reference, yet the guard and the
    // queue are still used afterwards.
    const auto self = shared_from_this();
    {
        // The block ends the guard before the queue is run. Otherwise the steps would run with the
        // flag still set, and requests made by them would be held back as if the engine were busy.
        const InsideEngine inside(*this);
        _drawView();
    }
    _runRequests();
}

bool MapContainer::_checkApplicationActive(const char* tag) {
    const auto state = platform::UIApplication::sharedApplication().applicationState;
    if (state == platform::UIApplicationState::active) {
        _toldInactive = false;
        return true;
    }
    // Warns once for each inactive spell: for the turns inactive, inactive, active, inactive it
    // warns on the first and the fourth.
    if (std::exchange(_toldInactive, true)) return false;
    common::log2Warn(tag, "%s Skip rendering because the application is not in active state.",
                     _logPrefix());
    return false;
}

// Points times the screen's scale: 375 x 667 points at scale 2 give 750 x 1334 pixels. A product
// too large for `unsigned` is held at the limit of the type.
app::IAppEngine::Size MapContainer::_pixelSize() const {
    const double scale = platform::UIScreen::mainScreen().scale;
    return {math::saturatingCast<unsigned>(bounds().size.width * scale),
            math::saturatingCast<unsigned>(bounds().size.height * scale)};
}

bool MapContainer::_fitsDevice() {
    const auto size = _pixelSize();
    const int largest = largestDrawableSide();
    // A limit of 0 means that the device's limit is not known yet, so only empty sides are
    // refused. With a limit of 4096, a size of 5000 x 300 fails on its width alone.
    const auto fits = [largest](unsigned side) {
        return side >= 1 && (largest == 0 || side <= static_cast<unsigned>(largest));
    };
    if (fits(size.width) && fits(size.height)) {
        _undrawableSize.reset();
        return true;
    }
    // Stores the new size and compares it with the previous one, so a size that stays the same
    // warns once, not on each call. A size that fits clears the memory, after which the same bad
    // size warns again.
    if (std::exchange(_undrawableSize, size) == size) return false;
    char range[64] = "at least 1 pixel";
    if (largest > 0) std::snprintf(range, sizeof range, "from 1 to %d pixels", largest);
    common::log2Warn(common::kApiTag,
                     "%s draws nothing: the container's size, %g x %g points, is %u x %u pixels, "
                     "and the device draws %s a side; it draws again once its size is within that",
                     _logPrefix(), bounds().size.width, bounds().size.height, size.width,
                     size.height, range);
    return false;
}

void MapContainer::_resetTouches() const {
    if (auto* receiver = _engine->getTouchEventReceiver()) receiver->resetAll();
}

void MapContainer::touchesBegan(const TouchSet& touches, const UIEvent& event) {
    UIView::touchesBegan(touches, event);
    _onTouches(touches, event, UITouchPhase::began, &XfwMapContainerDelegate::touchesBegan);
}

void MapContainer::touchesMoved(const TouchSet& touches, const UIEvent& event) {
    UIView::touchesMoved(touches, event);
    _onTouches(touches, event, UITouchPhase::moved, &XfwMapContainerDelegate::touchesMoved);
}

void MapContainer::touchesEnded(const TouchSet& touches, const UIEvent& event) {
    UIView::touchesEnded(touches, event);
    _onTouches(touches, event, UITouchPhase::ended, &XfwMapContainerDelegate::touchesEnded);
}

void MapContainer::touchesCancelled(const TouchSet& touches, const UIEvent& event) {
    UIView::touchesCancelled(touches, event);
    _onTouches(touches, event, UITouchPhase::cancelled, &XfwMapContainerDelegate::touchesCancelled);
}

bool MapContainer::_acceptsInput() const {
    // `_canTakeInput` is asked last, so a subclass can rely on a converter and a running loop. A
    // true result also lets the callers use `_touchConverter` without a check of their own.
    if (_touchConverter && isAnimating() && _canTakeInput()) return true;
    _onInputIgnored();
    return false;
}

void MapContainer::_onTouches(const TouchSet& touches, const UIEvent& event, UITouchPhase phase,
                              DelegateCallback callback) {
    if (_acceptsInput()) _touchConverter->dispatchConvertEvent(touches, event.allTouches, phase);
    // The delegate hears of the touches even when the engine does not take them, and after the
    // engine when it does.
    if (const auto delegate = _delegate.lock()) (*delegate.*callback)(touches);
}

void MapContainer::_handleScrollGesture(const platform::UIPanGestureRecognizer& recognizer) {
    using State = platform::UIGestureRecognizerState;
    // The state is tested first, so a recognizer that has not begun does not count as ignored
    // input.
    if (recognizer.state() == State::possible || !_acceptsInput()) return;

    // The engine takes the scroll for a finger that landed in the centre.
    const platform::CGSize size = bounds().size;
    // In bounds of 400 x 800, a translation of (10, -20) puts the finger at (210, 380). If the
    // scroll ends there with a horizontal velocity of 500, x moves on by 500 * 0.016 = 8, to 218.
    platform::CGPoint point{recognizer.translation().x + size.width / 2,
                            recognizer.translation().y + size.height / 2};
    if (recognizer.state() == State::ended) {
        point.x += recognizer.velocity().x * kScrollLeadSeconds;
        point.y += recognizer.velocity().y * kScrollLeadSeconds;
    }
    // Every state other than began and changed lifts the finger, so a cancelled scroll leaves none
    // down in the engine; only a regular end gets the lead above.
    const UITouchPhase phase = recognizer.state() == State::began     ? UITouchPhase::began
                               : recognizer.state() == State::changed ? UITouchPhase::moved
                                                                      : UITouchPhase::ended;
    _touchConverter->dispatchPanRecognizerEvent(point, _scrollPointID, phase);
}

void MapContainer::_post(std::string_view notification) const {
    // The sender is the container's `UIView` base. An observer that filters by sender has to
    // compare with that pointer, which need not have the same address as the `MapContainer`.
    platform::NotificationCenter::defaultCenter().post(notification,
                                                       static_cast<const UIView*>(this));
}

void MapContainer::_logInfo(const char* text) const {
    common::log2Info(common::kApiTag, "%s %s", _logPrefix(), text);
}

}  // namespace zarvo::bridge
