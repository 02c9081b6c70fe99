/*
 * Passes the engine's reports on to the host's delegate for the named view. Each override converts
 * its enums and positions, then hands a delegate method and the arguments to `_tell`, which finds
 * the delegate and calls it. Map object clicks, panorama results and GUI events first choose which
 * method to call, or whether to call one. The connector's map is read without a lock, so reports
 * have to arrive on the main thread. `getBitmapResource` runs the other way and brings the engine
 * an image.
 */
#include "bridge/event/AppPlatformInterfaceIos.h"

#include <cmath>
#include <functional>

#include "bridge/convert/ImageConverter.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/event/NativeConnector.h"
#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::bridge {
namespace {

using app::event::GuiEventType;
using Delegate = openapi::NativeEventDelegate;

// Compared exactly, case included, with the layer name of a clicked map object.
constexpr std::string_view kTerrainLayerName = "terrain";

// A kind the host has no name for becomes `other`, so the click is still reported.
openapi::ClickType convertToClickType(app::ClickType click) {
    switch (click) {
        case app::ClickType::SingleTap: return openapi::ClickType::singleTap;
        case app::ClickType::DoubleTap: return openapi::ClickType::doubleTap;
        case app::ClickType::LongTap: return openapi::ClickType::longTap;
        default: return openapi::ClickType::other;
    }
}

// Receives every GUI event type except a click, so a type that is no animation change ends as
// `unknown`.
openapi::AnimationState convertToAnimationState(GuiEventType type) {
    switch (type) {
        case GuiEventType::AnimationStarted: return openapi::AnimationState::started;
        case GuiEventType::AnimationStopped: return openapi::AnimationState::stopped;
        case GuiEventType::AnimationPaused: return openapi::AnimationState::paused;
        case GuiEventType::AnimationResumed: return openapi::AnimationState::resumed;
        default: return openapi::AnimationState::unknown;
    }
}

}  // namespace

// `method` points to a member of the delegate. The callers build the arguments before the lookup,
// so positions are converted even when nobody receives them.
template <class Method, class... Args>
void AppPlatformInterfaceIos::_tell(const std::string& view, Method method,
                                    const Args&... args) const {
    // Both locals own what they point to until the call returns, so the host may drop its view or
    // the connector while it answers.
    const auto connector = _connector.lock();
    if (const auto delegate = connector ? connector->getDelegate(view) : nullptr) {
        std::invoke(method, *delegate, args...);
    }
}

void AppPlatformInterfaceIos::onPOIClicked(const std::string& view, const std::string& labelType,
                                           const std::string& labelId, const Vector3d& position,
                                           app::ClickType click) {
    // The engine gives the label's type before its id and the delegate takes the id first. Both
    // are strings, so the compiler would not notice a swap.
    _tell(view, &Delegate::onLabelItem, labelId, labelType, convertToClickType(click),
          ZVCoordConverter::toMapPoint(position));
}

void AppPlatformInterfaceIos::onTerrainClicked(const std::string& view, app::ClickType click,
                                               const Vector3d& position) {
    _tell(view, &Delegate::onTerrainClicked, convertToClickType(click),
          ZVCoordConverter::toMapPoint(position));
}

void AppPlatformInterfaceIos::onMapObjectClicked(const std::string& view,
                                                 const std::string& layerName,
                                                 const std::string& /*objectId*/,
                                                 app::ClickType click, const Vector3d& position) {
    // A click on an object of the terrain layer counts as a terrain click. One on any other layer
    // ends here, and the object's id is not passed on.
    if (layerName == kTerrainLayerName) onTerrainClicked(view, click, position);
}

void AppPlatformInterfaceIos::onRenderViewClicked(const std::string& view, app::ClickType click,
                                                  const Vector2f& screenPoint) {
    // The engine counts pixels and the host counts points. The fraction of a pixel is cut off
    // before dividing: at a scale of 2, an x of 301.7 becomes 301 and then 150.5.
    const double scale = platform::UIScreen::mainScreen().scale;
    _tell(view, &Delegate::onViewClicked, convertToClickType(click),
          platform::CGPoint{std::trunc(screenPoint.x) / scale, std::trunc(screenPoint.y) / scale});
}

void AppPlatformInterfaceIos::onFocusChanged(const std::string& view, bool focused,
                                             const Vector3d& position) {
    _tell(view, &Delegate::onFocusChanged, focused, ZVCoordConverter::toMapPoint(position));
}

void AppPlatformInterfaceIos::onMapMoveStart(const std::string& view, std::int32_t cause) {
    // EventMediator made this number from a MoveBy, so the cast restores the same value.
    _tell(view, &Delegate::onMoveStarted, static_cast<openapi::MoveBy>(cause));
}

void AppPlatformInterfaceIos::onMapMoveEnd(const std::string& view, std::int32_t cause) {
    _tell(view, &Delegate::onMoveEnded, static_cast<openapi::MoveBy>(cause));
}

void AppPlatformInterfaceIos::onCameraCallback(const std::string& view, bool finished) {
    _tell(view, &Delegate::onCameraCallback, finished);
}

void AppPlatformInterfaceIos::onVialookRequestResultReceived(
    const std::string& view, RequestOutcome outcome, const std::string& panoramaId,
    const std::vector<std::string>& menus, const std::vector<std::string>& addresses,
    const Vector3d& position) {
    // Only a success carries data, and the position moves ahead of the menus and addresses. The
    // two kinds of failure look the same to the host.
    switch (outcome) {
        case RequestOutcome::Success:
            return _tell(view, &Delegate::onVialookRequestResultReceived, panoramaId,
                         ZVCoordConverter::toMapPoint(position), menus, addresses);
        case RequestOutcome::ParseFailed:
        case RequestOutcome::LoadFailed: return _tell(view, &Delegate::onRequestFailed);
        case RequestOutcome::NoResult: return _tell(view, &Delegate::onNoResult);
        case RequestOutcome::InvalidRequest: return _tell(view, &Delegate::onInvalidRequest);
        // The outcome was cast from an event's integer, so it may match no case; such a result is
        // dropped.
        default: return;
    }
}

void AppPlatformInterfaceIos::onPanoramaUpdated(const std::string& view,
                                                const std::string& panoramaId) {
    _tell(view, &Delegate::onPanoramaUpdated, panoramaId);
}

void AppPlatformInterfaceIos::onGuiEvent(const std::string& view, const std::string& guiName,
                                         const std::string& componentName,
                                         std::uint32_t eventType) {
    const auto type = static_cast<GuiEventType>(eventType);
    // A click names only the GUI and its component. Other types also carry a state:
    // AnimationPaused reaches `onGui` as `paused`.
    if (type == GuiEventType::Clicked) {
        _tell(view, &Delegate::onGuiClicked, guiName, componentName);
    } else {
        _tell(view, &Delegate::onGui, guiName, componentName, convertToAnimationState(type));
    }
}

void AppPlatformInterfaceIos::onGuiMoveEvent(const std::string& view, const std::string& guiName,
                                             std::uint32_t /*eventType*/,
                                             const Vector3d& position) {
    // The event type is left out because EventMediator sends only `Moved` events this way.
    _tell(view, &Delegate::onGuiMoveEvent, guiName, ZVCoordConverter::toMapPoint(position));
}

std::shared_ptr<image::ImageData> AppPlatformInterfaceIos::getBitmapResource(
    const std::string& path, bool needPacking) {
    // Reads the file on each call; no image is kept here.
    return convertBitmapObjectToImageData(platform::UIImage::fromFile(path), needPacking);
}

}  // namespace zarvo::bridge
