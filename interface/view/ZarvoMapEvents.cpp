// How a map view turns the engine's reports into events and delegate calls, in that order.

#include <string_view>
#include <utility>

#include "bridge/protocol/MapViewInfoManagerProtocol.h"
#include "zarvo/openapi/gui/GuiManager.h"
#include "zarvo/openapi/label/LabelManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

using Delegate = ZarvoMapEventDelegate;

constexpr std::string_view kEngineItemPrefix = "api_";
constexpr std::string_view kCompassName = "system_compass";

bool isTap(ClickType click) {
    return click == ClickType::singleTap || click == ClickType::doubleTap;
}

}  // namespace

// Locking holds a strong reference for the length of the call, so a delegate that its owner lets
// go of inside the method stays alive until the method returns. With no delegate set, or one
// already gone, nothing is called.
template <class Method, class... Args>
void ZarvoMap::_tellDelegate(Method method, const Args&... args) {
    if (const auto delegate = _delegate.lock()) std::invoke(method, *delegate, *this, args...);
}

// Double and long taps are dropped here, unlike in `onTerrainClicked`, so one double tap can reach
// the terrain listeners without a matching view event.
void ZarvoMap::onViewClicked(ClickType click, CGPoint point) {
    if (click != ClickType::singleTap) return;
    _viewTappedEvent.raise({_self(), point});
    _tellDelegate(&Delegate::zarvoMapDidTapped, point);
}

void ZarvoMap::onTerrainClicked(ClickType click, const MapPoint& position) {
    // Single and double taps raise the same event, and neither the event nor the delegate call
    // carries the click type, so a listener cannot tell them apart. Click types other than these
    // and the long tap are ignored.
    if (isTap(click)) {
        _terrainTappedEvent.raise({_self(), position});
        _tellDelegate(&Delegate::terrainDidTapped, position);
    } else if (click == ClickType::longTap) {
        _terrainLongPressedEvent.raise({_self(), position});
        _tellDelegate(&Delegate::terrainDidLongPressed, position);
    }
}

void ZarvoMap::onLabelItem(const std::string& itemID, const std::string& layerID, ClickType click,
                           const MapPoint& position) {
    if (!isTap(click)) return;

    // The engine names the map's own labels with the prefix; a host's POI may carry it too.
    const auto layer = _labelManager ? _labelManager->getLayer(layerID) : nullptr;
    // Looks the item up afresh on each call, so it can answer differently before and after the
    // handlers have run. The captured `layer` is held throughout, even if a handler removes it
    // from the manager. With no manager or no such layer both casts give null, and so does the
    // lookup.
    const auto item = [&](const std::string& id) -> std::shared_ptr<BasicPoi> {
        if (const auto labels = std::dynamic_pointer_cast<LabelLayer>(layer)) {
            return labels->getPoi(id);
        }
        if (const auto lods = std::dynamic_pointer_cast<LodLabelLayer>(layer)) {
            return lods->getLodPoi(id);
        }
        return nullptr;
    };
    // An exact match wins over the prefix. For "api_7", a layer that holds a POI of that very name
    // reports "api_7"; otherwise the prefix is cut and "7" is reported, also when the layer itself
    // is not found.
    const bool prefixed = itemID.starts_with(kEngineItemPrefix) && !item(itemID);
    const std::string poiID = prefixed ? itemID.substr(kEngineItemPrefix.size()) : itemID;

    // Each step may remove anything, the map's handles included.
    const auto self = _self();
    _poiTappedEvent.raise({self, poiID, layerID, position});
    // This second lookup comes after the map's event on purpose: a POI that a handler has just
    // removed gets no event of its own. The delegate is still told, since it receives only the
    // identifiers and the position.
    if (const auto poi = item(poiID)) poi->firePoiTappedEvent({self, poi});
    _tellDelegate(&Delegate::poiDidTapped, layerID, poiID, position);
}

void ZarvoMap::onGuiClicked(const std::string& guiName, const std::string& componentName) {
    // The compass is answered before the lookup by name, so a GUI that carries this name would
    // never receive the click.
    if (guiName == kCompassName) {
        _compassTappedEvent.raise(_self());
        _tellDelegate(&Delegate::compassDidTapped);
        return;
    }
    // A click on a name that the manager does not know, or one that comes when there is no
    // manager, is dropped silently. The two methods below do the same.
    if (const auto gui = _guiManager ? _guiManager->getGuiWithGuiName(guiName) : nullptr) {
        gui->onGuiClicked(componentName);
    }
}

void ZarvoMap::onGui(const std::string& guiName, const std::string& componentName,
                     AnimationState state) {
    if (const auto gui = _guiManager ? _guiManager->getGuiWithGuiName(guiName) : nullptr) {
        gui->onGuiAnimationStateChanged(componentName, state);
    }
}

void ZarvoMap::onGuiMoveEvent(const std::string& guiName, const MapPoint& position) {
    if (const auto gui = _guiManager ? _guiManager->getGuiWithGuiName(guiName) : nullptr) {
        gui->onGuiMoveEvent(position);
    }
}

void ZarvoMap::onFocusChanged(bool focus, const MapPoint& /*point*/) {
    _focusChangeEvent.raise({_self(), focus});
    _tellDelegate(&Delegate::zarvoMapFocusDidChanged, focus);
}

void ZarvoMap::onMoveStarted(MoveBy by) {
    _moveStartEvent.raise({_self(), by});
    _tellDelegate(&Delegate::cameraWillMove, by);
}

void ZarvoMap::onMoveEnded(MoveBy by) {
    _moveEndEvent.raise({_self(), by});
    _tellDelegate(&Delegate::cameraDidStopped, by);
}

// Each report uses up one waiting callback, oldest first, so callbacks must be queued in the order
// in which the engine will report their moves. With A and B waiting, a report of false discards A,
// and a following true runs B.
void ZarvoMap::onCameraCallback(bool finished) {
    if (_cameraCallbacks.empty()) return;
    const auto callback = std::move(_cameraCallbacks.front());
    // Taken off before it runs, so that a callback which queues another move finds the list
    // already consistent.
    _cameraCallbacks.pop_front();
    // A move refused when its turn came keeps its place in the order, but its callback never runs.
    if (finished) callback();
}

void ZarvoMap::onViewResized() {
    _viewResizedEvent.raise(_self());
    _tellDelegate(&Delegate::zarvoMapDidResized);
}

void ZarvoMap::onMarginUpdated() {
    _marginUpdatedEvent.raise(_self());
    _tellDelegate(&Delegate::zarvoMapMarginDidUpdated);
}

// Only the delegate hears of this, as no event is raised. A view without a known name is reported
// with an empty text.
void ZarvoMap::onViewInfoChanged() {
    _tellDelegate(&Delegate::onViewInfoChanged,
                  _viewInfoManager->getViewInfoName(viewName()).value_or(""));
}

void ZarvoMap::onViewInfoChangeFailure() {
    _tellDelegate(&Delegate::onViewInfoChangeFailure,
                  _viewInfoManager->getViewInfoName(viewName()).value_or(""));
}

}  // namespace zarvo::openapi
