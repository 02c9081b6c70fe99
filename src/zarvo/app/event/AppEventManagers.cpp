/*
 * Keeps the event dispatchers of one view by category and, in a second map, the listener
 * remembered for each category and type. The second map does not depend on the first, so a
 * listener outlasts the removal of its category and goes onto whichever dispatcher is there at the
 * next apply. _makeDispatcher decides what a category gets: the map and panorama managers answer
 * for their own and pass the others to the base class.
 */
#include "zarvo/app/event/AppEventManagers.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/event/EventDispatchers.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::event {

using base::event::EventListener;
using base::event::EventType;
using base::event::IEventDispatcher;

namespace {

/// A dispatcher calls a listener as often as it was added, and this one may be on it already.
void addOnce(IEventDispatcher& dispatcher, EventType type,
             const std::shared_ptr<EventListener>& listener) {
    dispatcher.removeEventListener(type, listener);
    dispatcher.addEventListener(type, listener);
}

}  // namespace

// Puts no remembered listener on the dispatcher. That is left to the next applyEventListener that
// takes effect, so unapplyEventListener has to come first if the listeners are applied now.
void AppEventManagerBase::addEventCategory(EventCategory category) {
    if (_dispatchers.contains(category)) return;
    // A null result is not stored, so the category goes on looking like one that was not added.
    if (auto dispatcher = _makeDispatcher(category)) {
        _dispatchers.emplace(category, std::move(dispatcher));
    }
}

void AppEventManagerBase::removeEventCategory(EventCategory category) {
    _dispatchers.erase(category);
}

std::shared_ptr<IEventDispatcher> AppEventManagerBase::getEventDispatcher(
    EventCategory category) const {
    const auto found = _dispatchers.find(category);
    return found != _dispatchers.end() ? found->second : nullptr;
}

void AppEventManagerBase::addEventListener(EventCategory category, EventType type,
                                           const std::shared_ptr<EventListener>& listener) {
    const auto dispatcher = getEventDispatcher(category);
    if (!dispatcher) return;
    _listeners[{category, type}] = listener;
    // This happens whether or not the listeners are applied. A later applyEventListener does not
    // double it, since addOnce takes it off first.
    addOnce(*dispatcher, type, listener);
}

void AppEventManagerBase::removeEventListener(EventCategory category, EventType type,
                                              const std::shared_ptr<EventListener>& listener) {
    if (const auto dispatcher = getEventDispatcher(category)) {
        dispatcher->removeEventListener(type, listener);
    }
    // Also while its category is away, or it would come back with it after its owner has gone.
    const auto remembered = _listeners.find({category, type});
    // The comparison protects a successor: once B has replaced A under this key, removing A leaves
    // B remembered.
    if (remembered != _listeners.end() && remembered->second == listener) {
        _listeners.erase(remembered);
    }
}

void AppEventManagerBase::applyEventListener() {
    if (std::exchange(_applied, true)) return;
    for (const auto& [key, listener] : _listeners) {
        const auto [category, type] = key;
        // An entry whose category is away is passed over but kept, for an apply after the category
        // has returned.
        if (const auto dispatcher = getEventDispatcher(category)) {
            addOnce(*dispatcher, type, listener);
        }
    }
}

void AppEventManagerBase::unapplyEventListener() {
    if (!std::exchange(_applied, false)) return;
    for (const auto& [key, listener] : _listeners) {
        const auto [category, type] = key;
        if (const auto dispatcher = getEventDispatcher(category)) {
            // The entry itself stays in _listeners, from where applyEventListener puts it back.
            dispatcher->removeEventListener(type, listener);
        }
    }
}

void AppEventManagerBase::release() {
    // Emptying the map only gives up this manager's share of each dispatcher. The view and its
    // camera can live on, so their listeners have to be cleared first.
    for (const auto& [category, dispatcher] : _dispatchers) {
        dispatcher->clear();
    }
    _dispatchers.clear();
    _listeners.clear();
    _applied = false;
}

std::shared_ptr<IEventDispatcher> AppEventManagerBase::_makeDispatcher(
    EventCategory category) const {
    switch (category) {
        case EventCategory::Gui: return std::make_shared<GuiEventDispatcher>();
        case EventCategory::CameraMove: return std::make_shared<CameraEventDispatcher>();
        // This and the camera are existing objects, not new dispatchers, so listeners of these
        // categories sit on the view and the camera themselves. The lookup by name gives the
        // shared pointer that the plain reference _view cannot.
        case EventCategory::RenderView: return _engine.getRenderView(_view.getName());
        case EventCategory::Camera: return _view.getSceneManager()->getCamera();
        default: return nullptr;
    }
}

std::shared_ptr<IEventDispatcher> MapAppEventManager::_makeDispatcher(
    EventCategory category) const {
    switch (category) {
        case EventCategory::Shape: return std::make_shared<ShapeEventDispatcher>();
        case EventCategory::Label: return std::make_shared<MapLabelEventDispatcher>(_view);
        case EventCategory::Terrain: return std::make_shared<MapTerrainEventDispatcher>(_view);
        case EventCategory::MapObject: return std::make_shared<MapObjectEventDispatcher>();
        // Widgets, camera moves, the view and its camera are made there. Panorama ends there too,
        // with null.
        default: return AppEventManagerBase::_makeDispatcher(category);
    }
}

std::shared_ptr<IEventDispatcher> PanoramaApplicationEventManager::_makeDispatcher(
    EventCategory category) const {
    if (category == EventCategory::Panorama) return std::make_shared<PanoramaEventDispatcher>();
    return AppEventManagerBase::_makeDispatcher(category);
}

}  // namespace zarvo::app::event
