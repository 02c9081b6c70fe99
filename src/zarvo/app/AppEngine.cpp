/*
 * Creates the graphics device when the engine starts, draws the valid views with it each frame and
 * releases it when the engine stops.
 */
#include "zarvo/app/AppEngine.h"

#include <stdexcept>
#include <utility>

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/graphics/factory/GraphicsDeviceFactory.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app {

AppEngine::~AppEngine() {
    // Has to happen here: in the base destructor `_doStop` would no longer reach this class, and
    // `_device` would be gone.
    if (isActive()) stop();
}

void AppEngine::_doStart() {
    auto device =
        graphics::factory::CreateGraphicsDevice(getAppInfo().graphicsDeviceInfo, _ReadBundleImage);
    if (!device) throw std::runtime_error("no graphics device was asked for");
    device->setViewSize(getViewSize());
    device->initialize();
    // Stored only once initialized, so a failed start leaves no device behind.
    _device = std::move(device);
}

void AppEngine::_doStop() {
    std::exchange(_device, nullptr)->release();
}

void AppEngine::_updateViewSize() {
    if (_device) _device->setViewSize(getViewSize());
}

bool AppEngine::_drawViews() {
    _preRender();
    bool drawn = false;
    _forEachView([&](view::IRenderView& view) {
        if (!view.isValid()) return;
        // Clears once, before the first valid view; without one, the last picture stays.
        if (!std::exchange(drawn, true)) {
            auto& context = *_device->getRenderingContext();
            context.bindDefaultRenderTarget();
            context.clearBuffers(graphics::ClearMaskType::All);
        }
        view.draw(false);
    });
    _postRender();
    return drawn;
}

}  // namespace zarvo::app
