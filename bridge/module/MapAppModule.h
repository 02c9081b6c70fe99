#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zarvo/platform/Geometry.h"

namespace zarvo::app {
class AppShareBoard;
class IAppEngine;
}  // namespace zarvo::app

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::bridge {

class EventMediator;

/// What the bridge's managers share for one run of one engine: the engine, and each view's event
/// mediator and camera snapshot. Main thread only.
///
/// The host can keep it alive through a view object for as long as it likes, so it does not own the
/// engine: that goes with its container, while the graphics context is still there.
class MapAppModule {
public:
    explicit MapAppModule(std::weak_ptr<app::IAppEngine> engine);
    ~MapAppModule();

    void onControllerInitialized() { _initialized = true; }
    void onControllerDestroyed() { _initialized = false; }
    [[nodiscard]] bool isInitialized() const { return _initialized; }

    /// Throws ZVInitializeException unless the controller is initialised.
    void checkInitialized() const;

    /// Null once the container is gone.
    [[nodiscard]] std::shared_ptr<app::IAppEngine> engine() const { return _engine.lock(); }

    // Adding does nothing for a view that has one already; getting gives null for one that has
    // none.
    void addEventMediator(const std::string& viewName);
    void removeEventMediator(const std::string& viewName);
    [[nodiscard]] std::shared_ptr<EventMediator> getEventMediator(
        const std::string& viewName) const;

    void addAppShareBoard(const std::string& viewName);
    void removeAppShareBoard(const std::string& viewName);
    [[nodiscard]] std::shared_ptr<app::AppShareBoard> getAppShareBoard(
        const std::string& viewName) const;

    /// Marks an engine view that the host has removed, which stays in the engine until the command
    /// that removes it runs, after those queued before it.
    void markRemoved(const std::shared_ptr<view::IRenderView>& view);
    [[nodiscard]] bool isRemoved(const view::IRenderView& view) const;

    /// Queues a change of the view's viewport; the rectangle is in points.
    void resizeSubView(const std::string& viewName, platform::CGRect rect) const;

    /// Drops the snapshots and mediators of all views.
    void dispose();

private:
    std::weak_ptr<app::IAppEngine> _engine;
    std::unordered_map<std::string, std::shared_ptr<EventMediator>> _eventMediators;
    std::unordered_map<std::string, std::shared_ptr<app::AppShareBoard>> _shareBoards;
    std::vector<std::weak_ptr<view::IRenderView>> _removedViews;
    bool _initialized = false;
};

}  // namespace zarvo::bridge
