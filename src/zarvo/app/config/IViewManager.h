#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/config/ViewInfoData.h"
#include "zarvo/base/object/IObject.h"

namespace zarvo::app::api {
class IApiManager;
}
namespace zarvo::app::event {
class IAppEventManager;
}

namespace zarvo::app::config {

class IConfig;
class IViewInfo;

/// Owns the configuration, the API managers and the application events of one render view.
/// The engine keeps one per view and uses it on the frame thread.
class IViewManager : public virtual base::object::IObject {
public:
    virtual void initialize() = 0;
    virtual void release() = 0;
    [[nodiscard]] virtual ViewType getType() const = 0;

    /// Fetches and applies the description's configuration, and reports the outcome on the view as
    /// ViewEvent::ConfigApplied or ViewEvent::ConfigFailed.
    virtual void createView(const std::shared_ptr<IViewInfo>& viewInfo) = 0;
    /// Of the description last applied.
    [[nodiscard]] virtual const ViewInfoData& getViewData() const = 0;

    /// The base configuration; null until one was applied.
    [[nodiscard]] virtual std::shared_ptr<IConfig> getConfig() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IConfig> getOverlayConfig(
        const std::string& id) const = 0;
    /// Does nothing: a view's configurations go only with the view or when the next
    /// configuration replaces them all.
    virtual void removeConfig(const std::string& /*id*/) {}
    [[nodiscard]] virtual const std::vector<std::string>& getOverlayIds() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& getAvailableStyleIds() const = 0;
    virtual void changeStyle(const std::string& styleId) = 0;

    [[nodiscard]] virtual const std::shared_ptr<event::IAppEventManager>& getAppEventManager()
        const = 0;

    virtual void addApiManager(const std::shared_ptr<api::IApiManager>& manager) = 0;
    virtual void removeApiManager(const std::string& name) = 0;
    /// Null for an unknown name.
    [[nodiscard]] virtual std::shared_ptr<api::IApiManager> getApiManager(
        const std::string& name) const = 0;
};

}  // namespace zarvo::app::config
