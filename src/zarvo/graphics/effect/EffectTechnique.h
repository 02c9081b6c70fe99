#pragma once

#include <memory>

#include "zarvo/graphics/effect/EffectTechniqueBase.h"

namespace zarvo::view {
class RenderTargetManager;
}

namespace zarvo::graphics::effect {

/// The technique of an OpenGL ES view. A render pass binds its target and sets the clear values,
/// but clears nothing: that is left to clear commands among its operations.
class EffectTechnique final : public EffectTechniqueBase {
public:
    EffectTechnique();
    /// A technique that brings its own texture targets. They replace those of the view when it is
    /// installed, so one that is built but never applied leaves the view as it was.
    explicit EffectTechnique(std::unique_ptr<view::RenderTargetManager> targets);
    ~EffectTechnique() override;

    void setRenderer(const view::IRenderView* view) override;
    void render(bool firstView) override;

private:
    bool _bindTarget(const RenderPass& renderPass) const;
    void _runOperations(const RenderPass& renderPass);

    std::unique_ptr<view::RenderTargetManager> _pendingTargets;
    /// The render pass being run, copied so that an operation may change the technique.
    Operations _running;
};

}  // namespace zarvo::graphics::effect
