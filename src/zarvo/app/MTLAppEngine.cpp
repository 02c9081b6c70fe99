#include "zarvo/app/MTLAppEngine.h"

#include <stdexcept>
#include <utility>

#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/graphics/metal/MetalResourceManager.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app {
namespace {

constexpr unsigned int kSmallestSide = 2;

}  // namespace

MTLAppEngine::~MTLAppEngine() {
    if (isActive()) stop();
    _onResized.clear();
    _device.reset();
}

bool MTLAppEngine::isDrawingReady() const {
    const auto* manager = getRenderingManager();
    return manager && manager->isReady();
}

void MTLAppEngine::waitForIdle() const {
    if (auto* manager = getRenderingManager()) manager->waitForIdle();
}

graphics::metal::MetalRenderingManager* MTLAppEngine::getRenderingManager() const {
    return _device ? _device->getRenderingManager().get() : nullptr;
}

graphics::device::IGraphicsDevice* MTLAppEngine::_getGraphicsDevice() const {
    return _device.get();
}

void MTLAppEngine::_doInitialize() {
    auto device = std::make_shared<graphics::metal::MetalGraphicsDevice>(
        getAppInfo().graphicsDeviceInfo, _ReadBundleImage);
    auto size = getViewSize();
    if (size.width == 0) size.width = kSmallestSide;
    if (size.height == 0) size.height = kSmallestSide;
    device->setViewSize(size);
    device->initialize();
    _device = std::move(device);
}

void MTLAppEngine::_doStart() {
    if (!_device) throw std::runtime_error("the Metal engine was not initialised");
    auto& manager = *_device->getRenderingManager();
    manager.initialize();
    manager.prepare(_device->getViewSize());
    if (manager.isRenderable()) _device->prepareResources();
    _started = true;
    _skipNextFrame = true;
}

void MTLAppEngine::_doStop() {
    _onResized.clear();
    _device->unprepareResources();
    _device->getRenderingManager()->reset();
    _started = false;
}

void MTLAppEngine::_doRelease() {
    if (!_device) return;
    _device->getRenderingManager()->destroy();
    _device->release();
}

void MTLAppEngine::_updateViewSize() {
    if (!_device || !_started) return;
    _device->setViewSize(getViewSize());
    auto& manager = *_device->getRenderingManager();
    if (manager.isRenderable()) {
        manager.resize(getViewSize());
    } else {
        manager.prepare(getViewSize());
        if (manager.isRenderable()) _device->prepareResources();
    }
}

std::shared_ptr<view::IRenderView> MTLAppEngine::_createRenderView(
    const std::string& name, const base::toolkit::RectangleT<int>& viewport,
    const content::ContentManagerOption& option) {
    auto view = AppEngineBase::_createRenderView(name, viewport, option);
    auto* manager = _device->getRenderingManager().get();
    _onResized[view.get()] =
        view->subscribe(view::ViewEvent::ViewportChanged,
                        [manager, target = view.get()] { manager->onRenderViewResized(*target); });
    return view;
}

void MTLAppEngine::removeRenderView(const std::string& name) {
    const auto view = getRenderView(name);
    AppEngineBase::removeRenderView(name);
    if (!view) return;
    _onResized.erase(view.get());
    if (auto* manager = getRenderingManager()) manager->removeRenderView(view.get());
}

bool MTLAppEngine::_drawViews() {
    auto* manager = getRenderingManager();
    if (!manager || !manager->isReady() || !manager->isRenderable()) return false;

    manager->waitRenderingSemaphore();
    const auto slots = manager->getSwapChainImageCount();
    _device->getResourceManager()->autoReleaseResources((manager->getCurrentSwapchainIndex() + 1) %
                                                        slots);
    if (!std::exchange(_skipNextFrame, false)) manager->nextFrame();
    manager->clearRenderCommandEncoders();
    _preRender();

    bool drawn = false;
    _forEachView([&](view::IRenderView& view) {
        if (!view.isValid()) return;
        const bool first = !std::exchange(drawn, true);
        manager->setNeedClear(first);
        view.draw(first);
    });
    if (drawn) {
        manager->endRenderCommandEncoding();
        manager->swap();
    } else {
        manager->signalRenderingSemaphore();
    }
    manager->setNeedDrawable(true);
    _postRender();
    return drawn;
}

}  // namespace zarvo::app
