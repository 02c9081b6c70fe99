/*
 * Runs a map's engine on OpenGL ES, from the shared context and the frame buffer to presenting
 * each frame. `_initializeView` makes surface and engine, `_doStartEngine` needs a complete buffer
 * before it starts the engine, and `_drawView` renders and presents. A layout that comes while
 * nothing is animating waits in `_resizePending` until rendering starts. Containers affect each
 * other through the kStopDrawingOthers notification: whoever receives it from another pauses its
 * engine until its own rendering is started again.
 */
#include "bridge/container/GLMapContainer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include <GLES2/gl2.h>

#include "zarvo/app/AppEngine.h"
#include "zarvo/bridge/Exceptions.h"
#include "zarvo/bridge/Notifications.h"
#include "zarvo/common/Log.h"
#include "zarvo/gui/GuiManagerFactory.h"
#include "zarvo/platform/NotificationCenter.h"
#include "zarvo/platform/UIDevice.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::bridge {
namespace {

using common::kApiTag;
using platform::EAGLContext;

constexpr float kFallbackDpi = 100;
constexpr unsigned kMinViewPixels = 4;
constexpr platform::Version kFirstVersionWithDisplayLinks{3, 1};

/// A buffer of no size cannot be completed.
platform::CGRect withArea(platform::CGRect frame) {
    // Each side is replaced on its own: 0 by 300 points becomes 2 by 300.
    constexpr double kPlaceholderPoints = 2;
    if (frame.size.width == 0) frame.size.width = kPlaceholderPoints;
    if (frame.size.height == 0) frame.size.height = kPlaceholderPoints;
    return frame;
}

/// All containers share their GPU objects through the first context, which is kept for good.
std::shared_ptr<EAGLContext> makeSharingContext() {
    static auto& first = *new std::shared_ptr<EAGLContext>;
    auto context = EAGLContext::create(first.get());
    // If creation fails the slot stays empty, and the next container tries to provide the first
    // context.
    if (!first) first = context;
    return context;
}

// A number that is not listed, 0 included, falls into class 2.
int deviceClassOf(int modelNumber) {
    switch (modelNumber) {
        case 4:
        case 5:
        case 6:
        case 36:
        case 37: return 0;
        case 7:
        case 40: return 1;
        default: return 2;
    }
}

}  // namespace

GLMapContainer::GLMapContainer(platform::CGRect frame, std::string bundlePath)
    : MapContainer(withArea(frame), std::make_shared<platform::CAEAGLLayer>(),
                   std::move(bundlePath), "MapContainer") {}

GLMapContainer::~GLMapContainer() {
    _logInfo("dealloc");
    // The observer's callback holds a bare `this`, so it is cut off before anything is torn down.
    _otherContainersObserver.invalidate();
    _doReleaseEngine();
}

bool GLMapContainer::makeGraphicsCurrent() {
    return _context && _context->makeCurrent();
}

void GLMapContainer::_initializeView() {
    _logInfo("initializeView");
    if (!_engine) _createSurface();

    app::AppInfo info = _makeAppInfo(kFallbackDpi);
    // Standard output is the host's own, unless the debug console is on.
    const auto freeBytes = static_cast<unsigned long long>(info.freeDiskBytes);
    if (common::usesDebugConsole()) {
        std::printf("%llu\n", freeBytes);
    } else {
        _logInfo(("free disk space: " + std::to_string(freeBytes) + " bytes").c_str());
    }
    // A repeated call keeps the engine it finds. Without a context none is made, and a later call
    // tries the surface again.
    if (_engine || !_glContextOK) return;

    info.deviceClass = deviceClassOf(platform::UIDevice::currentDevice().modelNumber);
    info.rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    info.graphicsDeviceInfo.type = graphics::device::GraphicsDeviceType::OpenGLES;
    // The surface has to exist by now, or this would be 0. Later rebuilds keep the name, so the
    // engine's copy stays valid.
    info.graphicsDeviceInfo.defaultFrameBuffer = mainFrameBufferObject();
    info.graphicsDeviceInfo.shaderHeader = graphics::device::kGLESShaderHeader;
    _engine = std::make_shared<app::AppEngine>(info, app::factory::GetGuiManagerMakers());
    _engineThread = std::this_thread::get_id();
    _engine->initialize();
}

void GLMapContainer::_createSurface() {
    layer()->setContentsScale(platform::UIScreen::mainScreen().scale);
    if (!_context) _context = makeSharingContext();
    _glContextOK = makeGraphicsCurrent();
    if (!_glContextOK) {
        common::log2Error(kApiTag, "%s No OpenGL ES context. Is Mesa's EGL driver installed?",
                          _logPrefix());
        return;
    }
    // Replacing an earlier buffer runs its destructor, which needs the context made current above.
    // The result of `_makeBuffer` is not checked here, since `_doStartEngine` and `_drawView` try
    // again.
    _buffer.emplace();
    _makeBuffer();
}

// Returns 0 when there is no usable context, which `_makeBuffer` takes as "no known limit".
int GLMapContainer::largestDrawableSide() {
    return _glContextOK && makeGraphicsCurrent() ? platform::EAGLContext::largestRenderbufferSide()
                                                 : 0;
}

bool GLMapContainer::_makeBuffer() {
    if (!makeGraphicsCurrent() || !_buffer) {
        _glContextOK = false;
        return false;
    }
    const auto pixels = _pixelSize();
    // A complete buffer of the right size is kept, which makes repeated calls cheap.
    if (bufferCreated() && _buffer->size() == pixels) return true;
    // A size that the device cannot draw makes no buffer; startEngine, or the frame, says why in
    // its own words.
    const auto largest = static_cast<unsigned>(std::max(0, largestDrawableSide()));
    // With a largest side of 4096, 4096 passes and 5000 does not; with 0, only an empty side is
    // refused.
    const auto drawable = [largest](unsigned side) {
        return side >= 1 && (largest == 0 || side <= largest);
    };
    if (!drawable(pixels.width) || !drawable(pixels.height)) return false;

    const double scale = platform::UIScreen::mainScreen().scale;
    common::log2Info(kApiTag, "%s Trying to create new buffer: (%f, %f)", _logPrefix(),
                     bounds().size.width * scale, bounds().size.height * scale);
    const auto status =
        _buffer->rebuild(*_context, std::static_pointer_cast<platform::CAEAGLLayer>(layer()));
    if (!bufferCreated()) {
        common::log2Error(kApiTag, "%s failed to make complete framebuffer object %x", _logPrefix(),
                          status);
    }
    return bufferCreated();
}

void GLMapContainer::layoutSubviews() {
    _resizePending = true;
    if (_active && isAnimating()) _resizeFromLayer();
}

void GLMapContainer::_resizeFromLayer() {
    // The host hears of the new size, and may let go of the container in answer.
    const auto self = shared_from_this();
    // Cleared before anything is posted, so a layout that the host sets off in answer can mark a
    // new resize.
    _resizePending = false;
    if (!makeGraphicsCurrent() || !_fitsDevice()) return;

    const auto size = _pixelSize();
    // The engine hears of at least kMinViewPixels per side, so 1 by 300 is given as 4 by 300,
    // while the comparison with the buffer below uses the true size.
    _engine->setViewSize(
        {std::max(size.width, kMinViewPixels), std::max(size.height, kMinViewPixels)});

    // A layout that leaves a complete buffer's size unchanged posts nothing and asks for no
    // redraw, but it still resets the touches.
    const bool upToDate = bufferCreated() && _buffer->size() == size;
    if (!upToDate && _makeBuffer()) {
        _post(notification::kViewResized);
        _engine->needDrawing();
    }
    _resetTouches();
}

void GLMapContainer::_doStartEngine() {
    if (!_otherContainersObserver) {
        _otherContainersObserver = platform::NotificationCenter::defaultCenter().addObserver(
            notification::kStopDrawingOthers, nullptr, [this](const auto& notification) {
                // The container hears its own notification too, and would pause itself without
                // this test.
                if (notification.object != static_cast<const UIView*>(this)) _safetyPause();
            });
    }
    // Posted ahead of the check below, so the other containers pause even if this engine is
    // already running.
    _post(notification::kStopDrawingOthers);
    if (!_engine || _active) return;

    // The attempt in `_createSurface` may have failed, for instance on an empty layer, so the
    // buffer gets another chance before the start is given up.
    if (!bufferCreated() && !_makeBuffer()) {
        throw ZVInitializeException("Failed to create RenderBuffer");
    }
    _logInfo("initializing engine");
    _initializeEngine();
    _announceStartedEngine();
}

void GLMapContainer::_initializeEngine() {
    if (!makeGraphicsCurrent()) throw ZVInitializeException("Failed to create GLContext");
    _engine->setViewSize(_pixelSize());
    _engine->start();
    _logInfo("Engine started");
    _post(notification::kEngineStarted);
    _logInfo("Engine initializing squence completed");
}

void GLMapContainer::_doStopEngine() {
    _otherContainersObserver.invalidate();
    if (_active) _stopAndAnnounceEngine("engine Stopped");
}

void GLMapContainer::_doStartRendering() {
    if (_active && !isAnimating()) {
        _logInfo("Resume engine");
        _post(notification::kStopDrawingOthers);
        if (_resizePending) _resizeFromLayer();
        // Asked again because the resize notifies the host, which may have stopped the engine in
        // answer.
        if (_active) _beginDrawing();
    }
    // Reached even when the loop is already running: a safety pause leaves the loop turning, so
    // this call alone brings such a container back.
    _safetyResume();
}

void GLMapContainer::_doStopRendering() {
    if (!_active || !isAnimating()) return;
    _logInfo("Pause engine");
    _endDrawing();
    _post(notification::kRenderingStopped);
}

// Only the engine is paused. The loop goes on, while `_drawView` and `_canTakeInput` refuse their
// work as long as the flag is set. Repeated notifications change nothing.
void GLMapContainer::_safetyPause() {
    if (std::exchange(_safetyPaused, true)) return;
    _logInfo("SafetyPause enabled.");
    common::log2Warn(kApiTag,
                     "%s stops drawing: another map container of this process started drawing, "
                     "and one draws at a time; startRendering lets this one draw again",
                     _logPrefix());
    if (_engine) _engine->pause();
}

void GLMapContainer::_safetyResume() {
    if (!std::exchange(_safetyPaused, false)) return;
    _logInfo("SafetyPause disabled.");
    if (_engine) _engine->resume();
}

platform::Registration GLMapContainer::_makeLoop() {
    if (platform::UIDevice::currentDevice().systemVersion >= kFirstVersionWithDisplayLinks) {
        return MapContainer::_makeLoop();
    }
    // The timer fires once per `_animationFrameInterval` refreshes: an interval of 2 doubles the
    // period and halves the frame rate.
    const std::chrono::duration<double> refresh(1.0 / kStandardFPS);
    return platform::RunLoop::mainRunLoop().addTimer(refresh * _animationFrameInterval,
                                                     [this] { _onRefresh(); });
}

void GLMapContainer::setAnimationFrameInterval(int interval) {
    if (interval < 1) return;
    _animationFrameInterval = interval;
    if (!isAnimating()) return;
    // A running timer keeps the period it was made with, so the loop is made anew.
    _stopAnimation();
    _startAnimation();
}

void GLMapContainer::_drawView() {
    if (!makeGraphicsCurrent()) {
        // Told once until the context can be made current again: a host turning the run loop
        // from the wrong thread would fail every turn.
        if (!std::exchange(_toldNoContext, true)) {
            common::log2Error(kApiTag, "%s Set glContext failed!!", _logPrefix());
        }
        return;
    }
    // Lets the next loss of the context be logged again.
    _toldNoContext = false;
    if (!_checkApplicationActive(kApiTag) || _safetyPaused || _isUndrawable()) return;
    if (!bufferCreated() && !_makeBuffer()) {
        common::log2Error(kApiTag, "%s RenderBuffer not created!!!", _logPrefix());
        return;
    }
    // When `render` returns false, nothing is presented and the previous picture stays.
    if (_engine->render()) _buffer->present(*_context);
}

void GLMapContainer::_onInputIgnored() const {
    common::log2Warn(kApiTag, "Touch event ignored");
}

void GLMapContainer::_doReleaseEngine() {
    _logInfo("Release engine");
    // An engine that never started, or was stopped before, is released with kDidDestroy alone.
    if (_active) _post(notification::kWillDestroy);
    _stopAnimation();

    // The engine deletes its GL objects in whichever context is current, so ours goes last.
    makeGraphicsCurrent();
    // The flag drops before the engine stops, so code called from `stop` already sees the
    // container as inactive.
    if (std::exchange(_active, false)) _engine->stop();
    if (_engine) _engine->release();
    _engine.reset();
    // Deletes GL objects, so it comes after the engine that draws into them and before the context
    // is let go.
    _buffer.reset();
    // EGL keeps a destroyed context alive while it is current, so it is released from the thread
    // first.
    if (_context) EAGLContext::clearCurrent();
    _context.reset();

    _post(notification::kDidDestroy);
}

}  // namespace zarvo::bridge
