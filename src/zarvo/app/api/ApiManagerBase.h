#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/IApiManager.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/common/ReleasedCalls.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::api {

/// The life cycle of IApiManager, carried out through four hooks. What a hook throws reaches the
/// caller. Managers derive from ApiManager, which adds the registry lookup.
class ApiManagerBase : public base::event::EventDispatcherBase<IApiManager> {
public:
    void initialize() override;
    void release() override;
    void enable() override;
    void disable() override;

    [[nodiscard]] bool isEnable() const override { return _enabled; }
    [[nodiscard]] const std::string& getName() const override { return _name; }

protected:
    ApiManagerBase(IAppEngine* engine, view::IRenderView* view, std::string name);

    /// Null when either pointer is, or when the view has no manager of that name.
    static std::shared_ptr<IApiManager> _Find(const IAppEngine* engine,
                                              const view::IRenderView* view,
                                              const std::string& name);

    /// True once released, when the view and engine are gone: the call then answers nothing, and
    /// the first such call is told once.
    [[nodiscard]] bool _refuseReleased(const char* call) const {
        return _released.refuse(_name.c_str(), call);
    }

    virtual void _doInitialize() {}
    virtual void _doRelease() {}
    virtual void _doEnable() {}
    virtual void _doDisable() {}

    IAppEngine* _engine;       ///< Null once released.
    view::IRenderView* _view;  ///< Null once released.

private:
    void _onChangedRenderViewVisible(const base::event::Event& event);

    std::string _name;
    common::ReleasedCalls _released;
    base::event::Subscription _visibility;
    bool _enabled = false;
    bool _initialized = false;
};

/// Base of the manager class Self, which declares its registry name:
///
///     class MapRouteManager final : public ApiManager<MapRouteManager> {
///     public:
///         static constexpr char _Name[] = "map_route_manager";
template <class Self>
class ApiManager : public ApiManagerBase {
public:
    [[nodiscard]] static const std::string& GetName() {
        static const std::string name = Self::_Name;
        return name;
    }

    /// The view's manager of this class, or null.
    [[nodiscard]] static std::shared_ptr<Self> Get(const IAppEngine* engine,
                                                   const view::IRenderView* view) {
        return std::dynamic_pointer_cast<Self>(_Find(engine, view, GetName()));
    }

protected:
    ApiManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManagerBase(engine, view, GetName()) {}
};

}  // namespace zarvo::app::api
