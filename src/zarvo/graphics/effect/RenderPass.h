#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "zarvo/graphics/effect/ClearValues.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"

namespace zarvo::graphics::effect {

/// The operations that draw into one render target. A technique owns it.
class RenderPass {
public:
    /// The render-target index of the host's surface. Index n is the view's n-th texture target.
    static constexpr std::uint32_t kMainTarget = 0;

    [[nodiscard]] std::uint32_t getRenderTargetIndex() const { return _renderTargetIndex; }
    void setRenderTargetIndex(std::uint32_t index) { _renderTargetIndex = index; }

    [[nodiscard]] const ClearValues& getClearBufferElements() const { return _clearValues; }
    void setClearBufferElements(const ClearValues& values) { _clearValues = values; }

    void addPass(const std::shared_ptr<IEffectPass>& pass);
    void addCommand(const std::shared_ptr<IGraphicsCommand>& command);
    /// The operation is released whether or not it was held here.
    void removePass(std::shared_ptr<IEffectPass> pass);
    void removeCommand(std::shared_ptr<IGraphicsCommand> command);
    /// Releases and drops every operation.
    void clearOperations();
    /// By ascending z-order.
    void sortOperations();

    [[nodiscard]] const IEffectTechnique::Operations& getOperations() const { return _operations; }
    [[nodiscard]] const IEffectTechnique::Passes& getPasses(const std::string& name) const;

private:
    IEffectTechnique::Operations _operations;
    std::map<std::string, IEffectTechnique::Passes> _passesByName;
    std::uint32_t _renderTargetIndex = kMainTarget;
    ClearValues _clearValues;
};

}  // namespace zarvo::graphics::effect
