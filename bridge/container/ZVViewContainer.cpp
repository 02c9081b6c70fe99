/*
 * Chooses the graphics interface for a map view and places the matching map container inside it as
 * a subview. The choice is made once, in the constructor, and the container stays the same from
 * then on. Nearly all other calls pass straight to that container, which decides whether a
 * life-cycle call fits its state or has to wait.
 */
#include "zarvo/bridge/ZVViewContainer.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "bridge/container/GLMapContainer.h"
#include "bridge/container/MTLMapContainer.h"
#include "platform/metal/MTLDevice.h"
#include "zarvo/common/Log.h"
#include "zarvo/platform/Bundle.h"
#include "zarvo/platform/UIDevice.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::bridge {
namespace {

// Shared by the whole process and read when a view container is constructed, so a change affects
// only those made later.
bool gUseGL = false;

constexpr platform::Version kFirstMetalVersion{13, 0};

// A missing bundle is logged, not fatal: the map container is still made, with an empty path.
std::string findResourceBundle() {
    const auto path =
        platform::Bundle::mainBundle().pathForResource("ZarvoMapOpenApiBundle", "bundle");
    if (path) return *path;
    common::log2Error(common::kApiTag,
                      "ZarvoMapOpenApiBundle.bundle is missing. Put it beside the program, or name "
                      "its folder with Bundle::mainBundle().setResourcePath().");
    return {};
}

}  // namespace

ZVViewContainer::ZVViewContainer(platform::CGRect frame)
    : UIView(frame), _renderMode(checkRenderAPI()), _proMotionDisplay(checkPromotionDisplay()) {
    if (std::getenv("DEBUG_CONSOLE")) common::setUseDebugConsole(true);

    if (_renderMode == RenderMode::metal) {
        _mapContainer = std::make_shared<MTLMapContainer>(bounds(), findResourceBundle());
    } else {
        _mapContainer = std::make_shared<GLMapContainer>(bounds(), findResourceBundle());
    }
    // The container follows every resize of this view, and index 0 keeps it behind the other
    // subviews.
    _mapContainer->setAutoresizing({.flexibleWidth = true, .flexibleHeight = true});
    insertSubview(_mapContainer, 0);
}

RenderMode ZVViewContainer::checkRenderAPI() {
    if (gUseGL || platform::UIDevice::currentDevice().systemVersion < kFirstMetalVersion) {
        return RenderMode::openGL;
    }
    return platform::MTLDevice::systemDefault() ? RenderMode::metal : RenderMode::openGL;
}

bool ZVViewContainer::checkPromotionDisplay() {
    // A 120 Hz screen counts, one of exactly 60 does not.
    return platform::UIScreen::mainScreen().maximumFramesPerSecond > MapContainer::kStandardFPS;
}

std::shared_ptr<app::IAppEngine> ZVViewContainer::getEngine() const {
    return _mapContainer->getEngine();
}

void ZVViewContainer::setUseGL(bool use) {
    gUseGL = use;
}

bool ZVViewContainer::useGL() {
    return gUseGL;
}

platform::UIView& ZVViewContainer::renderView() const {
    return *_mapContainer;
}

void ZVViewContainer::setPresentHandler(platform::CALayer::PresentHandler handler,
                                        platform::PresentedContent content) {
    _mapContainer->layer()->setPresentHandler(std::move(handler), content);
}

void ZVViewContainer::setDelegate(std::weak_ptr<XfwMapContainerDelegate> delegate) {
    _mapContainer->setDelegate(std::move(delegate));
}

void ZVViewContainer::initEngine() {
    _mapContainer->initEngine();
}

void ZVViewContainer::startEngine() {
    _mapContainer->startEngine();
}

void ZVViewContainer::stopEngine() {
    _mapContainer->stopEngine();
}

void ZVViewContainer::startRendering() {
    _mapContainer->startRendering();
}

void ZVViewContainer::stopRendering() {
    _mapContainer->stopRendering();
}

bool ZVViewContainer::engineStarted() const {
    return _mapContainer->isActive();
}

bool ZVViewContainer::rendering() const {
    return _mapContainer->isAnimating();
}

void ZVViewContainer::setPreferredFPS(int framesPerSecond) {
    // Zero passes, since it stands for every refresh.
    if (framesPerSecond < 0) {
        common::log2Warn(common::kApiTag,
                         "setPreferredFPS refused: its frame rate, %d, is negative; it stays %d",
                         framesPerSecond, _mapContainer->preferredFPS());
        return;
    }
    _mapContainer->setPreferredFPS(framesPerSecond);
}

}  // namespace zarvo::bridge
