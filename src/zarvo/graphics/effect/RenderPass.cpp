/*
 * Keeps the operations of one target in a single list for running, and the effect passes a second
 * time by name for lookup. Adding, removing and clearing passes must change both. Adding does not
 * sort, so the list follows the z-order only after `sortOperations`.
 */
#include "zarvo/graphics/effect/RenderPass.h"

#include <algorithm>

#include "zarvo/graphics/effect/IEffectPass.h"

namespace zarvo::graphics::effect {

void RenderPass::addPass(const std::shared_ptr<IEffectPass>& pass) {
    _operations.push_back(pass);
    _passesByName[pass->getName()].push_back(pass);
}

void RenderPass::addCommand(const std::shared_ptr<IGraphicsCommand>& command) {
    _operations.push_back(command);
}

void RenderPass::removePass(std::shared_ptr<IEffectPass> pass) {
    if (const auto named = _passesByName.find(pass->getName()); named != _passesByName.end()) {
        std::erase(named->second, pass);
        // No empty list stays behind, so a name that is found has at least one pass.
        if (named->second.empty()) _passesByName.erase(named);
    }
    removeCommand(std::move(pass));
}

// A copy: the argument may be the very entry that is erased.
void RenderPass::removeCommand(
    std::shared_ptr<IGraphicsCommand> command) {  // NOLINT(performance-unnecessary-value-param)
    std::erase(_operations, command);
    command->release();
}

void RenderPass::clearOperations() {
    for (const auto& operation : _operations) {
        operation->release();
    }
    _operations.clear();
    _passesByName.clear();
}

void RenderPass::sortOperations() {
    // Stable, so operations of equal z-order keep their relative order: A(5), B(0), C(5) becomes
    // B, A, C. The lists by name are not sorted.
    std::ranges::stable_sort(_operations, {}, &IGraphicsCommand::getZOrder);
}

const IEffectTechnique::Passes& RenderPass::getPasses(const std::string& name) const {
    // Static, because the result is returned by reference and must outlive the call.
    static const IEffectTechnique::Passes kNone;
    const auto named = _passesByName.find(name);
    return named != _passesByName.end() ? named->second : kNone;
}

}  // namespace zarvo::graphics::effect
