/*
 * Runs the render passes in turn: each binds its target, sets its clear values, then prepares and
 * executes its operations. Nothing is drawn until `setRenderer` has supplied a view.
 */
#include "zarvo/graphics/effect/EffectTechnique.h"

#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/IGraphicsCommand.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/graphics/effect/TargetBinding.h"

namespace zarvo::graphics::effect {

EffectTechnique::EffectTechnique() = default;

EffectTechnique::EffectTechnique(TargetInstaller installTargets)
    : _installTargets(std::move(installTargets)) {}

EffectTechnique::~EffectTechnique() = default;

void EffectTechnique::setRenderer(const IRenderer* view) {
    EffectTechniqueBase::setRenderer(view);
    if (view && _installTargets) {
        // Emptying the member before the call makes the installer run once only, even if it leads
        // back into `setRenderer`. The base already knows the view by then.
        std::exchange(_installTargets, nullptr)();
    }
}

void EffectTechnique::render(bool /*firstView*/) {
    if (!_getRenderer()) return;
    for (const auto& renderPass : _getSortedRenderPasses()) {
        // A missing target skips this render pass only; the later ones still run.
        if (_bindTarget(*renderPass)) _runOperations(*renderPass);
    }
}

bool EffectTechnique::_bindTarget(const RenderPass& renderPass) const {
    const auto& view = *_getRenderer();
    const auto index = renderPass.getRenderTargetIndex();
    const auto target = index == RenderPass::kMainTarget
                            ? view.getGraphicsDevice()->getDefaultRenderTarget()
                            : view.getScreenRenderTarget(index - 1);
    if (!target) {
        common::logErrorOnce("a render pass names a render target that does not exist");
        return false;
    }
    BindTarget(view, *target);
    SetClearValues(view, renderPass.getClearBufferElements());
    return true;
}

void EffectTechnique::_runOperations(const RenderPass& renderPass) {
    _running = renderPass.getOperations();
    for (const auto& operation : _running) {
        // All preparation ends before the first execution. Commands report 0 renderables, so they
        // skip this step but still execute below.
        if (operation->getRenderableCount() > 0) operation->prepareExecute();
    }
    for (const auto& operation : _running) {
        operation->execute();
    }
    // Drops the references, so that operations removed during the run can be destroyed.
    _running.clear();
}

}  // namespace zarvo::graphics::effect
