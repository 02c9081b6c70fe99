#pragma once

#include <string>

#include "zarvo/base/object/IObject.h"

namespace zarvo::app::api {

/// Something the host has put on a map, or a part of it. It is initialised once, perhaps on the
/// background thread; then enabled, disabled and finally released on the frame thread.
class IApiObject : public virtual base::object::IObject {
public:
    /// A failure is logged, and the object counts as initialised all the same.
    virtual void initialize() = 0;

    /// Disables the object first, and waits for an initialisation that is under way.
    virtual void release() = 0;

    /// Does nothing until the object is initialised.
    virtual void enable() = 0;
    virtual void disable() = 0;

    [[nodiscard]] virtual bool isEnable() const = 0;
    [[nodiscard]] virtual bool isInitialize() const = 0;
    [[nodiscard]] virtual const std::string& getId() const = 0;
};

}  // namespace zarvo::app::api
