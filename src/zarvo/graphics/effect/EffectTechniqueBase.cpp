/*
 * Keeps the render passes in order and forwards work on operations to them. Adding an operation
 * only marks the lists as unsorted; the sort waits until `_getSortedRenderPasses` is called for a
 * frame.
 */
#include "zarvo/graphics/effect/EffectTechniqueBase.h"

#include <utility>

#include "zarvo/graphics/effect/RenderPass.h"

namespace zarvo::graphics::effect {

// Render passes are shared and may outlive the technique, so their operations are cleared
// explicitly.
EffectTechniqueBase::~EffectTechniqueBase() {
    clearOperations();
}

void EffectTechniqueBase::addRenderPass(std::shared_ptr<RenderPass> renderPass) {
    _renderPasses.push_back(std::move(renderPass));
}

const std::shared_ptr<RenderPass>& EffectTechniqueBase::getRenderPass(std::uint32_t index) const {
    // `at` checks the index. In `addPass` and `addCommand` it throws before anything is added or
    // marked for sorting.
    return _renderPasses.at(index);
}

void EffectTechniqueBase::release() {
    clearOperations();
    _renderer = nullptr;
}

void EffectTechniqueBase::addPass(const std::shared_ptr<IEffectPass>& pass,
                                  std::uint32_t renderPass) {
    getRenderPass(renderPass)->addPass(pass);
    needSorting();
}

void EffectTechniqueBase::addCommand(const std::shared_ptr<IGraphicsCommand>& command,
                                     std::uint32_t renderPass) {
    getRenderPass(renderPass)->addCommand(command);
    needSorting();
}

void EffectTechniqueBase::removePass(const std::shared_ptr<IEffectPass>& pass) {
    // The argument is often an element of the very list that it is about to leave.
    const auto held = pass;  // NOLINT(performance-unnecessary-copy-initialization)
    // Goes through every render pass without stopping at a match, because the same pass may have
    // been added to several.
    for (const auto& renderPass : _renderPasses) {
        renderPass->removePass(held);
    }
}

void EffectTechniqueBase::removeCommand(const std::shared_ptr<IGraphicsCommand>& command) {
    // Keeps the command alive, and the reference valid, while the lists that may hold the argument
    // itself shrink.
    const auto held = command;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& renderPass : _renderPasses) {
        renderPass->removeCommand(held);
    }
}

void EffectTechniqueBase::clearOperations() {
    for (const auto& renderPass : _renderPasses) {
        renderPass->clearOperations();
    }
}

const IEffectTechnique::Passes& EffectTechniqueBase::getPasses(const std::string& name) const {
    // Static, so that the reference returned for an unknown name stays valid.
    static const Passes kNone;
    for (const auto& renderPass : _renderPasses) {
        if (const auto& passes = renderPass->getPasses(name); !passes.empty()) return passes;
    }
    return kNone;
}

const IEffectTechnique::Operations& EffectTechniqueBase::getOperations(
    std::uint32_t renderPass) const {
    return getRenderPass(renderPass)->getOperations();
}

const std::vector<std::shared_ptr<RenderPass>>& EffectTechniqueBase::_getSortedRenderPasses() {
    // Reads and resets the flag in one step, so frames without changes sort nothing. The flag does
    // not tell which render pass changed, so all are sorted.
    if (std::exchange(_needSorting, false)) {
        for (const auto& renderPass : _renderPasses) {
            renderPass->sortOperations();
        }
    }
    return _renderPasses;
}

}  // namespace zarvo::graphics::effect
