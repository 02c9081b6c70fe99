#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "bridge/module/ViewContext.h"

namespace zarvo::bridge {

class MapAppModule;

/// Base of the bridge's managers, holding the frame that all their operations share: `post` for a
/// change and `query` for a question. The EngineInterface owns the managers. Main thread only.
///
///     void MapRouteManager::removeRouteLayer(std::string layerID, const std::string& viewName) {
///         post<app::api::MapRouteManager>(viewName, [layerID = std::move(layerID)](auto& routes) {
///             routes.removeLayer(layerID);
///         });
///     }
///
/// The work takes the engine manager, and after it the ViewContext if it wants one. Both functions
/// throw ZVInitializeException while the controller is not initialised.
class APIManager {
public:
    explicit APIManager(std::shared_ptr<MapAppModule> module) : _appModule(std::move(module)) {}

protected:
    ~APIManager() = default;

    /// Queues work for a later frame. It is skipped if by then the view is gone, or is of a kind
    /// that has no such manager. It may outlive this object.
    template <class Manager, class Work>
    void post(const std::string& viewName, Work work) const {
        _postToView(viewName, [work = std::move(work)](const ViewContext& context) mutable {
            if (const auto manager = context.manager<Manager>()) _Run(work, *manager, context);
        });
    }

    /// As `post`, for work that starts a request whose end the view tells the log and the host. It
    /// is skipped too once the host has removed the view, which stays in the engine until the
    /// commands queued before its removal have run.
    template <class Manager, class Work>
    void postRequest(const std::string& viewName, Work work) const {
        _postToView(
            viewName,
            [work = std::move(work)](const ViewContext& context) mutable {
                if (const auto manager = context.manager<Manager>()) _Run(work, *manager, context);
            },
            /*onRemovedView=*/false);
    }

    /// Asks at once. Without the view or its manager, the answer is the type's empty value.
    template <class Manager, class Work>
    auto query(const std::string& viewName, Work work) const {
        decltype(_Run(work, std::declval<Manager&>(), std::declval<ViewContext>())) answer{};
        _withView(viewName, [&](const ViewContext& context) {
            if (const auto manager = context.manager<Manager>()) {
                answer = _Run(work, *manager, context);
            }
        });
        return answer;
    }

    void checkInitialized() const;
    [[nodiscard]] const std::shared_ptr<MapAppModule>& getAppModule() const { return _appModule; }

private:
    using ViewWork = std::function<void(const ViewContext&)>;

    template <class Work, class Manager>
    static auto _Run(Work& work, Manager& manager, const ViewContext& context) {
        if constexpr (std::is_invocable_v<Work&, Manager&, const ViewContext&>) {
            return std::invoke(work, manager, context);
        } else {
            return std::invoke(work, manager);
        }
    }

    void _postToView(const std::string& viewName, ViewWork work, bool onRemovedView = true) const;
    void _withView(const std::string& viewName, const ViewWork& work) const;

    std::shared_ptr<MapAppModule> _appModule;
};

}  // namespace zarvo::bridge
