#pragma once

#include <string>

#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::app::api {

/// One service of one render view. The view's view manager owns it and keeps it under its name.
/// Once initialised, it is enabled and disabled as the view is shown and hidden, and around every
/// change of the view's configuration. Frame thread only.
class IApiManager : public virtual base::event::IEventDispatcher {
public:
    virtual void initialize() = 0;
    virtual void release() = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;

    [[nodiscard]] virtual bool isEnable() const = 0;
    [[nodiscard]] virtual const std::string& getName() const = 0;
};

}  // namespace zarvo::app::api
