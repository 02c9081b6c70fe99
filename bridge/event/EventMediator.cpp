/*
 * Connects one engine view's events to calls on the platform interface. The constructor finds the
 * view's event manager and registers a free function per event type; `_reporting` wraps each one
 * so that it receives a Report along with the event. The functions cast the event to its concrete
 * type, convert its values and make one call. Panorama events come from a separate dispatcher,
 * which `setPanoramaEventDispatcher` attaches later. `release` undoes both kinds of listening, and
 * the destructor calls it.
 */
#include "bridge/event/EventMediator.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/CameraApplicationEvent.h"
#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/app/event/PickEvents.h"
#include "zarvo/common/Log.h"
#include "zarvo/openapi/view/ViewTypes.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/event/PanoramaEvent.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/view/IRenderViewTouchManager.h"
#include "zarvo/view/event/RenderViewEvents.h"

namespace zarvo::bridge {
namespace {

namespace event = app::event;
using base::event::Event;
using event::EventCategory;
using openapi::GestureType;
using openapi::MoveBy;
using Report = EventMediator::Report;

// The argument of a tap or camera event is a gesture, which the host numbers as the engine does.

app::ClickType convertToClickType(const Event& tap) {
    switch (static_cast<GestureType>(tap.argument)) {
        case GestureType::singleTap: return app::ClickType::SingleTap;
        case GestureType::doubleTap: return app::ClickType::DoubleTap;
        case GestureType::longTap: return app::ClickType::LongTap;
        // Any other gesture, such as a pan, is still reported as a click of kind Other.
        default: return app::ClickType::Other;
    }
}

// Single and long taps have no case here, so a move that names one is reported as `other`.
MoveBy convertToMoveType(const Event& move) {
    switch (static_cast<GestureType>(move.argument)) {
        case GestureType::doubleTap: return MoveBy::doubleTap;
        case GestureType::twoFingerTap: return MoveBy::twoFingerTap;
        case GestureType::pan: return MoveBy::pan;
        case GestureType::rotate: return MoveBy::rotate;
        case GestureType::zoom: return MoveBy::zoom;
        case GestureType::tilt: return MoveBy::tilt;
        case GestureType::longTapAndDrag: return MoveBy::longTapAndDrag;
        case GestureType::rotateAndZoom: return MoveBy::rotateAndZoom;
        case GestureType::tapAndPan: return MoveBy::tapAndPan;
        default: return MoveBy::other;
    }
}

void onLabelClick(const Report& to, const Event& event) {
    // The cast is unchecked, here and in the handlers below. It holds because each handler is
    // registered only for the category and type whose event class it names, so a new registration
    // must keep that pairing.
    const auto& tap = static_cast<const event::MapLabelAppEvent&>(event);
    // Only entry 0 of the pick is reported, even if the tap hit several labels.
    to.platform.onPOIClicked(to.view, tap.getType(0), tap.getId(0), tap.getPosition(0),
                             convertToClickType(tap));
}

void onTerrainClick(const Report& to, const Event& event) {
    const auto& tap = static_cast<const event::MapTerrainAppEvent&>(event);
    to.platform.onTerrainClicked(to.view, convertToClickType(tap), tap.getImpactPosition(0));
}

void onMapOjbectClick(const Report& to, const Event& event) {
    const auto& tap = static_cast<const event::MapObjectAppEvent&>(event);
    to.platform.onMapObjectClicked(to.view, tap.getLayerName(), tap.getId(0),
                                   convertToClickType(tap), tap.getImpactPosition(0));
}

void onRenderViewSingleTapEvent(const Report& to, const Event& event) {
    const auto& tap = static_cast<const view::event::RenderViewInteractionEvent&>(event);
    // The click type is fixed by the registration for `Tapped`; the event's argument is not read.
    to.platform.onRenderViewClicked(to.view, app::ClickType::SingleTap, tap.getCenterPoint());
}

void onFocusChanged(const Report& to, const Event& event) {
    const auto& change = static_cast<const view::event::FocusChangedEvent&>(event);
    const view::IRenderView& view = *change.getRenderView();
    const Vector2f& point = change.getCenterPoint();
    // The focus state is asked of the view when the event is handled, not read from the event. The
    // position is the one the view finds under the event's centre point.
    to.platform.onFocusChanged(to.view, view.getRenderViewTouchManager()->isFocused(),
                               view.getViewPosition({point.x, point.y}));
}

void onCameraMoveStart(const Report& to, const Event& event) {
    // The cause crosses the platform interface as an integer and is cast back to MoveBy on the
    // other side.
    to.platform.onMapMoveStart(to.view, static_cast<std::int32_t>(convertToMoveType(event)));
}

void onCameraMoveEnd(const Report& to, const Event& event) {
    to.platform.onMapMoveEnd(to.view, static_cast<std::int32_t>(convertToMoveType(event)));
}

// `Callback` and `Refused` are separate events that end in the same platform call, told apart by
// the flag.
void onCameraCallback(const Report& to, const Event&) {
    to.platform.onCameraCallback(to.view, /*finished=*/true);
}

void onCameraRefused(const Report& to, const Event&) {
    to.platform.onCameraCallback(to.view, /*finished=*/false);
}

void onGuiEvent(const Report& to, const Event& event) {
    const auto& gui = static_cast<const event::GuiApplicationEvent&>(event);
    // Passes the raw type on, because five event types share this handler and the receiver tells
    // them apart.
    to.platform.onGuiEvent(to.view, gui.getGuiId(), gui.getGuiComponentId(), gui.type);
}

void onGuiMoveEvent(const Report& to, const Event& event) {
    const auto& gui = static_cast<const event::GuiApplicationEvent&>(event);
    to.platform.onGuiMoveEvent(to.view, gui.getGuiId(), gui.type, gui.getPosition());
}

void onPanoramaviewParsed(const Report& to, const Event& event) {
    const auto& result = static_cast<const event::PanoramaEvent&>(event);
    // Results for other kinds of panorama are dropped without a report.
    if (result.getSpotType() != panorama::PanoramaType::StreetLevel) return;
    // The event's argument holds the outcome, so its numbers must stay in step with
    // RequestOutcome.
    to.platform.onVialookRequestResultReceived(
        to.view, static_cast<app::IAppPlatformInterface::RequestOutcome>(result.argument),
        result.getPanoramaId(), result.getMenus(), result.getAddressList(), result.getPosition());
}

/// The view's panorama, once a move to it has finished or was refused. The switch itself, which
/// comes before the end of its move, is not told: the host hears of each request once, when the
/// view takes the next one. A move to an earlier panorama that the last result does not have
/// shows nothing new, and ends as a request that found nothing.
void onPanoramaChanged(const Report& to, const Event& event) {
    using Code = app::api::VialookSceneManager::ChangeCode;
    const auto code = static_cast<Code>(static_cast<const event::PanoramaEvent&>(event).argument);
    // These two codes are the switch itself; returning here keeps it from being told a second time
    // when its move ends.
    if (code == Code::Current || code == Code::Past) return;
    if (code == Code::NoSuchEntry) {
        // The empty values only fill the parameters; the receiver does not read them for NoResult.
        to.platform.onVialookRequestResultReceived(
            to.view, app::IAppPlatformInterface::RequestOutcome::NoResult, "", {}, {}, {});
        return;
    }
    // The view may be gone by now, or show no panorama, and then nothing is told. The id comes
    // from the terrain, so it names what the view shows at this moment.
    const auto view = to.engine.getRenderView(to.view);
    const auto terrain = view ? scene::terrain::PanoramaSphereTerrain::Of(*view) : nullptr;
    if (terrain) to.platform.onPanoramaUpdated(to.view, terrain->getPanoramaId());
}

}  // namespace

// Asks for the platform interface at each event and drops the event when there is none. The Report
// copies the view name, and nothing touches `this` after the handler starts, so the handler may
// outlive the mediator. The `auto` return type must be deduced before use, so this definition has
// to stay above its callers.
auto EventMediator::_reporting(Handler handler) const {
    return [this, handler](const Event& event) {
        if (const auto platform = _engine.getAppPlatformInterface()) {
            handler({_engine, *platform, _viewName}, event);
        }
    };
}

EventMediator::EventMediator(app::IAppEngine& engine, std::string viewName)
    : _engine(engine), _viewName(std::move(viewName)) {
    const auto renderView = engine.getRenderView(_viewName);
    const auto viewManager = renderView ? engine.getViewManager(*renderView) : nullptr;
    // Leaves `_events` empty and nothing registered; `release` copes with both.
    if (!viewManager) return;
    _events = viewManager->getAppEventManager();

    using event::CameraMoveEventType;
    using enum event::GuiEventType;
    _listen(EventCategory::Label, event::PickEventType::Picked, onLabelClick);
    _listen(EventCategory::Terrain, event::PickEventType::Picked, onTerrainClick);
    _listen(EventCategory::CameraMove, CameraMoveEventType::MoveStart, onCameraMoveStart);
    _listen(EventCategory::CameraMove, CameraMoveEventType::MoveEnd, onCameraMoveEnd);
    _listen(EventCategory::CameraMove, CameraMoveEventType::Callback, onCameraCallback);
    _listen(EventCategory::CameraMove, CameraMoveEventType::Refused, onCameraRefused);
    _listen(EventCategory::MapObject, event::PickEventType::Picked, onMapOjbectClick);
    _listen(EventCategory::RenderView, view::ViewEvent::FocusChanged, onFocusChanged);
    // One handler serves all five types. `Moved` is registered apart because its report carries a
    // position instead of a state.
    for (const auto type :
         {Clicked, AnimationStarted, AnimationStopped, AnimationPaused, AnimationResumed}) {
        _listen(EventCategory::Gui, type, onGuiEvent);
    }
    _listen(EventCategory::Gui, Moved, onGuiMoveEvent);
    _listen(EventCategory::RenderView, view::ViewEvent::Tapped, onRenderViewSingleTapEvent);
    common::log2Debug(common::kApiTag, "[%s]EventMediator created", _viewName.c_str());
}

// The listeners hold a plain `this`, so they must be disconnected before the members go. After an
// earlier `release` this finds empty lists and only logs.
EventMediator::~EventMediator() {
    common::log2Debug(common::kApiTag, "[%s]EventMediator dealloc", _viewName.c_str());
    release();
}

void EventMediator::_listen(EventCategory category, base::event::EventType type, Handler handler) {
    const auto listener = base::event::makeListener(_reporting(handler));
    // Needs a living event manager, as the lock is not checked. The constructor is the only
    // caller, right after it sets `_events`.
    _events.lock()->addEventListener(category, type, listener);
    // Removal takes the same category, type and listener, so all three are kept.
    _listenings.push_back({category, type, listener});
}

void EventMediator::setPanoramaEventDispatcher(base::event::IEventDispatcher& dispatcher) {
    using event::PanoramaEventType;
    // Clearing first makes a second call replace the earlier dispatcher; otherwise the host could
    // hear one result twice.
    _panoramaSubscriptions.clear();
    _panoramaSubscriptions.push_back(
        dispatcher.subscribe(PanoramaEventType::RequestResult, _reporting(onPanoramaviewParsed)));
    _panoramaSubscriptions.push_back(
        dispatcher.subscribe(PanoramaEventType::PanoramaChanged, _reporting(onPanoramaChanged)));
}

void EventMediator::release() {
    const auto events = _events.lock();
    // The list is emptied before the loop runs, so a repeated call finds nothing to remove and the
    // loop walks its own copy.
    for (const auto& [category, type, listener] : std::exchange(_listenings, {})) {
        // A dispatch that is under way would still call a listener that was merely removed.
        listener->disconnect();
        // The manager may already be gone with its view; the listener has been disconnected either
        // way.
        if (events) events->removeEventListener(category, type, listener);
    }
    _panoramaSubscriptions.clear();
    common::log2Debug(common::kApiTag, "EventMediator released. %s", _viewName.c_str());
}

}  // namespace zarvo::bridge
