#pragma once

#include <string>

#include "zarvo/base/object/IObject.h"

namespace zarvo::app::config {

struct ConfigData;

/// The scene layers of one base map, overlay or panorama. They exist from `initialize` to `release`
/// and are shown while it is enabled. The view's manager owns it and uses it on the frame thread.
class IConfig : public virtual base::object::IObject {
public:
    virtual void initialize(const ConfigData& data) = 0;
    /// Disables it first.
    virtual void release() = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;

    [[nodiscard]] virtual bool isEnable() const = 0;
    [[nodiscard]] virtual const std::string& getName() const = 0;

    /// The query parameter that identifies the application to content servers. It counts from the
    /// next `initialize` on.
    virtual void setAppInfo(const std::string& appInfo) = 0;
    [[nodiscard]] virtual const std::string& getAppInfo() const = 0;
};

}  // namespace zarvo::app::config
