#include "bridge/container/MTLMapContainer.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/MTLDevice.h"
#include "zarvo/app/MTLAppEngine.h"
#include "zarvo/bridge/Notifications.h"
#include "zarvo/common/Log.h"
#include "zarvo/gui/GuiManagerFactory.h"
#include "zarvo/platform/NotificationCenter.h"
#include "zarvo/platform/UIDevice.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::bridge {
namespace {

constexpr float kFallbackDpi = 200;
constexpr int kMetalDeviceClass = 2;

/// The device models whose Metal shader compiler is asked not to use fast math.
bool compilesWithoutFastMath(int modelNumber) {
    constexpr int kModels[] = {11, 15, 16, 50, 52, 61};
    return std::ranges::find(kModels, modelNumber) != std::end(kModels);
}

}  // namespace

MTLMapContainer::MTLMapContainer(platform::CGRect frame, std::string bundlePath)
    : MapContainer(frame, std::make_shared<platform::CAMetalLayer>(), std::move(bundlePath),
                   "MTLMapContainer") {}

MTLMapContainer::~MTLMapContainer() {
    _doStopRendering();
    if (_active) _stopAndAnnounceEngine("StopEngine");
    // Whoever hears of the destruction is told no container, which is half gone already.
    auto& notifications = platform::NotificationCenter::defaultCenter();
    notifications.post(notification::kWillDestroy);
    if (_engine) _engine->release();
    _engine.reset();
    _logInfo("dealloc");
    notifications.post(notification::kDidDestroy);
}

platform::CAMetalLayer& MTLMapContainer::_metalLayer() const {
    return static_cast<platform::CAMetalLayer&>(*layer());
}

void MTLMapContainer::_initializeView() {
    // The one line of the container whose prefix has no closing bracket.
    const std::string_view prefix = _logPrefix();
    common::log2Info(common::kApiTag, "%.*s initializeView", static_cast<int>(prefix.size() - 1),
                     prefix.data());
    layer()->setContentsScale(platform::UIScreen::mainScreen().scale);

    app::AppInfo info = _makeAppInfo(kFallbackDpi);
    // A second call keeps the engine, and with it the size that the engine was last given: the
    // next layout tells it of a size that has changed since, and of no other.
    if (_engine) return;
    _surfaceSize = {};
    const auto size = _pixelSize();
    if (_makeEngine(std::move(info), size)) _surfaceSize = size;
}

bool MTLMapContainer::_makeEngine(app::AppInfo info, app::IAppEngine::Size size) {
    auto device = platform::MTLDevice::systemDefault();
    if (!device) {
        common::log2Error(common::kApiTag, "%s No Metal device.", _logPrefix());
        return false;
    }
    info.deviceClass = kMetalDeviceClass;
    if (compilesWithoutFastMath(platform::UIDevice::currentDevice().modelNumber)) {
        info.graphicsDeviceInfo.fastMathEnabled = false;
    }
    info.graphicsDeviceInfo.type = graphics::device::GraphicsDeviceType::Metal;
    info.graphicsDeviceInfo.metalDevice = std::move(device);
    info.graphicsDeviceInfo.metalLayer = std::static_pointer_cast<platform::CAMetalLayer>(layer());

    _engine = std::make_shared<app::MTLAppEngine>(info, app::factory::GetGuiManagerMakers());
    _engineThread = std::this_thread::get_id();
    _engine->setViewSize(size);
    _engine->initialize();
    return true;
}

int MTLMapContainer::largestDrawableSide() {
    // The engine holds the device, which would otherwise be made for the question.
    if (!_engine) return 0;
    const auto device = platform::MTLDevice::systemDefault();
    return device ? device->largestTextureSide() : 0;
}

void MTLMapContainer::_doStartEngine() {
    if (!_engine || _active) return;
    _engine->start();
    _post(notification::kEngineStarted);
    _logInfo("StartEngine");
    _announceStartedEngine();
}

void MTLMapContainer::_doStopEngine() {
    if (_active) _stopAndAnnounceEngine("StopEngine");
}

void MTLMapContainer::_doStartRendering() {
    if (!_active || isAnimating()) return;
    _logInfo("StartDrawing");
    _beginDrawing();
}

void MTLMapContainer::_doStopRendering() {
    if (!_active || !isAnimating()) return;
    _endDrawing();
    _logInfo("StopRendering");
    _post(notification::kRenderingStopped);
}

void MTLMapContainer::layoutSubviews() {
    common::log2Debug(common::kApiTag, "%s layoutSubviews", _logPrefix());
    _setScreenInfo();
}

void MTLMapContainer::_setScreenInfo() {
    const auto size = _pixelSize();
    if (!_engine || !_fitsDevice() || size == _surfaceSize) return;
    // The host hears of the new size, and may let go of the container in answer.
    const auto self = shared_from_this();
    const bool drawing = isAnimating();
    _doStopRendering();
    _resetTouches();
    _surfaceSize = size;
    _engine->setViewSize(size);
    _post(notification::kViewResized);
    if (drawing) _doStartRendering();
}

void MTLMapContainer::_drawView() {
    if (!_checkApplicationActive(common::kCoreTag) || _isUndrawable()) return;
    _engine->render();
}

bool MTLMapContainer::_canTakeInput() const {
    const auto* engine = dynamic_cast<const app::MTLAppEngine*>(_engine.get());
    return engine && engine->isDrawingReady();
}

}  // namespace zarvo::bridge
