#pragma once

#include <string>

#include "zarvo/base/object/IObject.h"

namespace zarvo::graphics::effect {

/// An operation of a render pass: an effect pass, or a command such as a clear. The render pass
/// owns it and runs it once per frame, in ascending z-order, on the frame thread.
class IGraphicsCommand : public virtual base::object::IObject {
public:
    [[nodiscard]] virtual const std::string& getName() const = 0;

    [[nodiscard]] virtual int getZOrder() const = 0;
    /// Takes effect at the technique's next sort.
    virtual void setZOrder(int zOrder) = 0;

    /// The operation is prepared only in frames where this is 1 or more.
    [[nodiscard]] virtual int getRenderableCount() const = 0;
    /// Runs before any operation of the render pass executes.
    virtual void prepareExecute() = 0;
    /// Returns how many renderables it drew.
    virtual int execute() = 0;

    /// Drops the operation's resources; it is not executed again. May be called repeatedly.
    virtual void release() = 0;

    /// False for an effect pass.
    [[nodiscard]] virtual bool isCommand() const = 0;
};

}  // namespace zarvo::graphics::effect
