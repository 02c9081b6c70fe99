#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::view {
class IRenderView;
}
namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::event {

/// The categories that every view can have: widgets, camera moves, the view and its camera.
class AppEventManagerBase : public base::object::ObjectBase<IAppEventManager> {
public:
    AppEventManagerBase(IAppEngine* engine, view::IRenderView* view)
        : _engine(*engine), _view(*view) {}

    void addEventCategory(EventCategory category) override;
    void removeEventCategory(EventCategory category) override;
    std::shared_ptr<base::event::IEventDispatcher> getEventDispatcher(
        EventCategory category) const override;

    void addEventListener(EventCategory category, base::event::EventType type,
                          const std::shared_ptr<base::event::EventListener>& listener) override;
    void removeEventListener(EventCategory category, base::event::EventType type,
                             const std::shared_ptr<base::event::EventListener>& listener) override;
    void applyEventListener() override;
    void unapplyEventListener() override;
    void release() override;

protected:
    /// Null for a category that this kind of view does not have.
    virtual std::shared_ptr<base::event::IEventDispatcher> _makeDispatcher(
        EventCategory category) const;

    IAppEngine& _engine;
    view::IRenderView& _view;

private:
    std::map<EventCategory, std::shared_ptr<base::event::IEventDispatcher>> _dispatchers;
    std::map<std::pair<EventCategory, std::uint32_t>, std::shared_ptr<base::event::EventListener>>
        _listeners;
    bool _applied = false;
};

/// Adds shapes and the picks of labels, the ground and map objects.
class MapAppEventManager final : public AppEventManagerBase {
public:
    using AppEventManagerBase::AppEventManagerBase;

private:
    std::shared_ptr<base::event::IEventDispatcher> _makeDispatcher(
        EventCategory category) const override;
};

/// Adds panorama results.
class PanoramaApplicationEventManager final : public AppEventManagerBase {
public:
    using AppEventManagerBase::AppEventManagerBase;

private:
    std::shared_ptr<base::event::IEventDispatcher> _makeDispatcher(
        EventCategory category) const override;
};

}  // namespace zarvo::app::event
