#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/object/IObject.h"

namespace zarvo::graphics::effect {

class IEffectPass;
class IGraphicsCommand;
class IRenderer;

/// How a render view draws its frame: a list of render passes, each running its operations (effect
/// passes and commands) in ascending z-order. The view owns it and uses it on the frame thread.
/// A render-pass index past the list throws std::out_of_range.
class IEffectTechnique : public virtual base::object::IObject {
public:
    using Passes = std::vector<std::shared_ptr<IEffectPass>>;
    using Operations = std::vector<std::shared_ptr<IGraphicsCommand>>;

    /// Called by the view when it installs the technique.
    virtual void setRenderer(const IRenderer* view) = 0;
    /// `firstView` is set for the view that has to clear the surface.
    virtual void render(bool firstView) = 0;
    /// Releases every operation and forgets the view. The emptied render passes stay.
    virtual void release() = 0;

    virtual void addPass(const std::shared_ptr<IEffectPass>& pass, std::uint32_t renderPass) = 0;
    virtual void addCommand(const std::shared_ptr<IGraphicsCommand>& command,
                            std::uint32_t renderPass) = 0;
    /// Removing an operation releases it.
    virtual void removePass(const std::shared_ptr<IEffectPass>& pass) = 0;
    virtual void removeCommand(const std::shared_ptr<IGraphicsCommand>& command) = 0;
    virtual void clearOperations() = 0;
    /// Makes changed z-orders count from the next frame on.
    virtual void needSorting() = 0;

    /// The passes of that name in the first render pass that has any.
    [[nodiscard]] virtual const Passes& getPasses(const std::string& name) const = 0;
    [[nodiscard]] virtual const Operations& getOperations(std::uint32_t renderPass) const = 0;
};

}  // namespace zarvo::graphics::effect
