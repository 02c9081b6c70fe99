/*
 * Brings up the library for the demo in a fixed order: container, engine, map view, rendering, and
 * the scene last. Frames come back through the present handler, which fills _frame and raises
 * _presented; turn runs the main loop and reports that flag. The handler holds the host's address,
 * so a host must not move while its container can present.
 */
#include "examples/demo/Host.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <zarvo/platform/MetalSupport.h>

using namespace zarvo::openapi;

namespace demo {
namespace {

constexpr char kMapName[] = "map";

std::shared_ptr<ZVViewContainer> makeContainer(const Options& options) {
    // Scale and backend are global settings, put in place before the container is made so that it
    // starts out with them.
    UIScreen::mainScreen().scale = options.scale;
    zarvo::platform::setMetalDeviceEnabled(options.backend == "metal");
    return std::make_shared<ZVViewContainer>(CGRect{.size = options.size});
}

}  // namespace

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double heightAtLevel(const ZarvoMap& map, double level) {
    // Each level halves the height, so a fraction of a level is that fraction of a halving.
    const int whole = static_cast<int>(std::floor(level));
    const double below = map.heightAtLevel(whole);
    // Also spares asking the map for the level above, which a whole level does not need.
    if (level == whole) return below;
    // With heights of 1000 and 500 at levels 16 and 17, level 16.5 gives 1000 * 0.5^0.5, about
    // 707, and not the 750 of a straight line.
    return below * std::pow(map.heightAtLevel(whole + 1) / below, level - whole);
}

Host::Host(const Options& options, bool live)
    : _container(makeContainer(options)),
      _controller(_container),
      _input(_container),
      _stage{_controller, nullptr, options.size, live} {
    // Measuring alone looks at no picture, so it takes the frames' sizes without their pixels:
    // reading each back and keeping a copy would each be a frame's worth of memory.
    const bool keepPixels = live || options.screenshot;
    _container->setPresentHandler(
        [this](const PresentedFrame& frame) {
            _frame.width = frame.width;
            _frame.height = frame.height;
            _frame.pixels.assign(frame.pixels.begin(), frame.pixels.end());
            _presented = true;
        },
        keepPixels ? PresentedContent::pixels : PresentedContent::size);
    _controller.initEngine();
    _controller.startEngine();

    // Dereferenced unchecked: the scene's name has to be a known one, which Options::parse sees to
    // for names from the command line.
    const SceneKind& kind = *findScene(options.scene);
    _addMap(options.at.value_or(kind.viewpoint));
    _controller.startRendering();

    // The scene starts last, when the stage already has its map and the camera stands at the
    // viewpoint.
    _scene = kind.make();
    _scene->start(_stage);
}

void Host::_addMap(const Viewpoint& viewpoint) {
    // The view takes whole levels only, so 16.5 creates it at 16 and the camera move below
    // supplies the exact height, the rotation and the tilt.
    const int wholeLevel = static_cast<int>(std::floor(viewpoint.level));
    const MapviewInfo info{
        .viewName = kMapName, .defaultPosition = viewpoint.target, .defaultLevel = wholeLevel};
    if (_controller.addView(info, _stage.size) != AddViewResult::created) {
        throw std::runtime_error("no map came from " +
                                 Bundle::mainBundle().value(kServiceAddressKey).value_or(""));
    }
    _stage.map = _controller.getView<ZarvoMap>(kMapName);
    map().moveCamera(CameraUpdate::makeWithCameraPosition({
        .targetPoint = viewpoint.target,
        .height = heightAtLevel(map(), viewpoint.level),
        .rotation = toRadians(viewpoint.rotation),
        .tilt = toRadians(viewpoint.tilt),
    }));
}

bool Host::turn() {
    RunLoop::mainRunLoop().turn();
    // Clears the flag as it reads it, so several frames within one turn count as one.
    return std::exchange(_presented, false);
}

void Host::resize(CGSize size) {
    _container->setFrame({.size = size});
    // Set before the scene is told, since the scene gets its new size from the stage.
    _stage.size = size;
    _scene->resize(_stage);
}

}  // namespace demo
