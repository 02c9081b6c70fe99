#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::app::event {

/// The sources of a view's events. Each has one dispatcher.
enum class EventCategory : std::uint32_t {
    Gui = 0,         ///< GuiApplicationEvent
    CameraMove = 1,  ///< CameraApplicationEvent
    Shape = 2,
    RenderView = 4,   ///< The view's own events, view::ViewEvent.
    Label = 100,      ///< MapLabelAppEvent
    Terrain = 102,    ///< MapTerrainAppEvent
    MapObject = 103,  ///< MapObjectAppEvent
    Panorama = 200,   ///< PanoramaEvent
    Camera = 1000,    ///< The camera's own events.
};

/// Groups the event sources of one view, so that the host can listen to them by category and type.
/// The view's manager owns it and uses it on the frame thread.
class IAppEventManager : public virtual base::object::IObject {
public:
    /// Does nothing for a category that exists, or that this kind of view does not have.
    virtual void addEventCategory(EventCategory category) = 0;
    /// The category's listeners stay remembered, for when it is added again.
    virtual void removeEventCategory(EventCategory category) = 0;
    /// Null for a category that was not added.
    [[nodiscard]] virtual std::shared_ptr<base::event::IEventDispatcher> getEventDispatcher(
        EventCategory category) const = 0;

    /// Listens at once, and remembers the listener in place of any earlier one of that category and
    /// type. Does nothing for a category that was not added.
    virtual void addEventListener(EventCategory category, base::event::EventType type,
                                  const std::shared_ptr<base::event::EventListener>& listener) = 0;
    virtual void removeEventListener(
        EventCategory category, base::event::EventType type,
        const std::shared_ptr<base::event::EventListener>& listener) = 0;

    /// Put the remembered listeners on their dispatchers and take them off, around a change of the
    /// view's configuration. Calling either twice in a row does nothing.
    virtual void applyEventListener() = 0;
    virtual void unapplyEventListener() = 0;

    /// Removes every listener of every dispatcher, the view's and the camera's included.
    virtual void release() = 0;
};

}  // namespace zarvo::app::event
