/*
 * Plays the part of a host application: it fills in the bundle and the screen, builds the
 * container and the controller, and turns the run loop by hand. The engine starts only on start()
 * or on the first map(). Bundle, screen, application and Metal setting are global, so the
 * destructor puts them back for the next test. Presented frames are counted by a handler, and
 * frame() and settle() rest on that count.
 */
#include "tests/support/HostTest.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) throw std::runtime_error(std::string(name) + " is not set");
    return value;
}

bool wantsMetal(const HostOptions& options) {
    // An explicit mode wins, and the environment is asked only without one. There, any value other
    // than "metal" counts as no.
    if (options.renderMode) return options.renderMode == RenderMode::metal;
    const char* backEnd = std::getenv("ZARVO_TEST_BACKEND");
    return backEnd && std::string_view(backEnd) == "metal";
}

std::shared_ptr<ZVViewContainer> makeContainer(const HostOptions& options) {
    // All global settings are in place before the container is made, so that it is built under
    // them.
    Bundle& bundle = Bundle::mainBundle();
    bundle.setValue(Bundle::kIdentifierKey, "com.example.host");
    bundle.setValue(kAppKey, "host-key");
    bundle.setValue(kServiceAddressKey, environment("ZARVO_SERVICE_ADDRESS"));
    bundle.setValue(kFontAddressKey, environment("ZARVO_FONT_ADDRESS"));
    UIScreen::mainScreen().scale = options.screenScale;
    setMetalDeviceEnabled(wantsMetal(options));
    return std::make_shared<ZVViewContainer>(CGRect{.size = options.size});
}

}  // namespace

const ServerAddresses& ConfigServer::appInfo() const {
    // Read on the first call and kept. If a variable is missing, the call throws and the next call
    // tries again.
    static const ServerAddresses addresses{environment("ZARVO_SERVICE_ADDRESS"),
                                           environment("ZARVO_FONT_ADDRESS")};
    return addresses;
}

TestHost::TestHost(const HostOptions& options)
    : _container(makeContainer(options)), _controller(std::in_place, _container) {
    // The handler holds this, which stays valid because a TestHost can be neither copied nor
    // moved.
    _container->setPresentHandler([this](const PresentedFrame&) { ++_presentedCount; });
}

TestHost::~TestHost() {
    destroy();
    setMetalDeviceEnabled(false);
    Bundle::mainBundle() = {};
    UIScreen::mainScreen() = {};
    UIApplication::sharedApplication() = {};
}

void TestHost::start() {
    if (_controller->rendering()) return;
    _controller->initEngine();
    _controller->startEngine();
    _controller->startRendering();
}

void TestHost::destroy() {
    // The controller was built on the container, so it goes first. A second call does nothing,
    // which lets the destructor follow an explicit destroy(). After it, controller(), start() and
    // map() must not be used, as they dereference the controller.
    _controller.reset();
    _container.reset();
}

ZarvoMap& TestHost::map() {
    // An existing view is returned as it is, so repeated calls give the same map.
    if (!_controller->getView(kMapName)) {
        start();
        const MapviewInfo info{.viewName = kMapName};
        if (_controller->addView(info, _container->bounds().size) != AddViewResult::created) {
            throw std::runtime_error("the map view could not be added");
        }
    }
    return *_controller->getView<ZarvoMap>(kMapName);
}

bool TestHost::frame() {
    const int before = _presentedCount;
    RunLoop::mainRunLoop().turn();
    return _presentedCount != before;
}

void TestHost::settle() {
    // A host waits for the display between turns; the map has come to rest once this many turns
    // in a row have drawn nothing.
    constexpr int kQuietTurns = 25;
    // At 4 ms a turn, rest means at least 25 x 4 = 100 ms without a frame, and giving up takes at
    // least 5000 x 4 ms = 20 s. One frame sets the quiet count back to zero.
    constexpr int kMostTurns = 5000;
    constexpr auto kRefresh = std::chrono::milliseconds(4);
    int quiet = 0;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        quiet = frame() ? 0 : quiet + 1;
        if (quiet == kQuietTurns) return;
        std::this_thread::sleep_for(kRefresh);
    }
    throw std::runtime_error("the map never stopped drawing");
}

}  // namespace zarvo::test
