#pragma once

#include <functional>

#include "zarvo/graphics/effect/EffectTechniqueBase.h"

namespace zarvo::graphics::effect {

/// The technique of an OpenGL ES view. A render pass binds its target and sets the clear values,
/// but clears nothing: that is left to clear commands among its operations.
class EffectTechnique final : public EffectTechniqueBase {
public:
    /// Puts the texture targets that a technique was built with in place of those of its view.
    using TargetInstaller = std::function<void()>;

    EffectTechnique();
    /// A technique that brings its own texture targets. They replace those of the view when it is
    /// installed, so one that is built but never applied leaves the view as it was.
    explicit EffectTechnique(TargetInstaller installTargets);
    ~EffectTechnique() override;

    void setRenderer(const IRenderer* view) override;
    void render(bool firstView) override;

private:
    bool _bindTarget(const RenderPass& renderPass) const;
    void _runOperations(const RenderPass& renderPass);

    TargetInstaller _installTargets;
    /// The render pass being run, copied so that an operation may change the technique.
    Operations _running;
};

}  // namespace zarvo::graphics::effect
