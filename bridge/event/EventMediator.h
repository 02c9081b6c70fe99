#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/IAppPlatformInterface.h"
#include "zarvo/app/event/IAppEventManager.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::bridge {

/// Listens to the events of one engine view and reports them to the engine's platform interface.
/// The MapAppModule owns it, and the engine outlives it. Frame thread only.
class EventMediator {
public:
    /// Listens to nothing when the engine has no view of that name.
    EventMediator(app::IAppEngine& engine, std::string viewName);
    ~EventMediator();
    EventMediator(const EventMediator&) = delete;
    EventMediator& operator=(const EventMediator&) = delete;

    void setPanoramaEventDispatcher(base::event::IEventDispatcher& dispatcher);

    /// Stops listening.
    void release();

    /// Where a handler reports to. It is a copy, because the host may drop the mediator in answer.
    struct Report {
        app::IAppEngine& engine;
        app::IAppPlatformInterface& platform;
        std::string view;
    };

private:
    using Handler = void (*)(const Report&, const base::event::Event&);

    struct Listening {
        app::event::EventCategory category;
        base::event::EventType type;
        std::shared_ptr<base::event::EventListener> listener;
    };

    [[nodiscard]] auto _reporting(Handler handler) const;
    void _listen(app::event::EventCategory category, base::event::EventType type, Handler handler);

    app::IAppEngine& _engine;
    std::string _viewName;
    std::weak_ptr<app::event::IAppEventManager> _events;
    std::vector<Listening> _listenings;
    std::vector<base::event::Subscription> _panoramaSubscriptions;
};

}  // namespace zarvo::bridge
