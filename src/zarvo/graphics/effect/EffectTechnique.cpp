#include "zarvo/graphics/effect/EffectTechnique.h"

#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/IGraphicsCommand.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/graphics/effect/TargetBinding.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/RenderTargetManager.h"

namespace zarvo::graphics::effect {

EffectTechnique::EffectTechnique() = default;

EffectTechnique::EffectTechnique(std::unique_ptr<view::RenderTargetManager> targets)
    : _pendingTargets(std::move(targets)) {}

EffectTechnique::~EffectTechnique() = default;

void EffectTechnique::setRenderer(const view::IRenderView* view) {
    EffectTechniqueBase::setRenderer(view);
    if (view && _pendingTargets) {
        view->getRenderTargetManager()->replaceTargets(std::move(*_pendingTargets),
                                                       view->getViewport());
        _pendingTargets.reset();
    }
}

void EffectTechnique::render(bool /*firstView*/) {
    if (!_getRenderer()) return;
    for (const auto& renderPass : _getSortedRenderPasses()) {
        if (_bindTarget(*renderPass)) _runOperations(*renderPass);
    }
}

bool EffectTechnique::_bindTarget(const RenderPass& renderPass) const {
    const auto& view = *_getRenderer();
    const auto index = renderPass.getRenderTargetIndex();
    const auto target = index == RenderPass::kMainTarget
                            ? view.getGraphicsDevice()->getDefaultRenderTarget()
                            : view.getRenderTargetManager()->getScreenRenderTarget(index - 1);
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
        if (operation->getRenderableCount() > 0) operation->prepareExecute();
    }
    for (const auto& operation : _running) {
        operation->execute();
    }
    _running.clear();
}

}  // namespace zarvo::graphics::effect
