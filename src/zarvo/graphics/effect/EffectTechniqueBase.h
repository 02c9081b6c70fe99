#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"

namespace zarvo::graphics::effect {

class RenderPass;

/// The list of render passes that a technique keeps on every back end. Only `render` is left open.
class EffectTechniqueBase : public base::object::ObjectBase<IEffectTechnique> {
public:
    ~EffectTechniqueBase() override;

    /// Render passes are numbered from 0 in order of addition, and drawn in that order.
    void addRenderPass(std::shared_ptr<RenderPass> renderPass);
    [[nodiscard]] const std::shared_ptr<RenderPass>& getRenderPass(std::uint32_t index) const;
    [[nodiscard]] std::size_t getRenderPassCount() const { return _renderPasses.size(); }

    void setRenderer(const IRenderer* view) override { _renderer = view; }
    void release() override;

    void addPass(const std::shared_ptr<IEffectPass>& pass, std::uint32_t renderPass) override;
    void addCommand(const std::shared_ptr<IGraphicsCommand>& command,
                    std::uint32_t renderPass) override;
    void removePass(const std::shared_ptr<IEffectPass>& pass) override;
    void removeCommand(const std::shared_ptr<IGraphicsCommand>& command) override;
    void clearOperations() final;
    void needSorting() override { _needSorting = true; }

    const Passes& getPasses(const std::string& name) const override;
    const Operations& getOperations(std::uint32_t renderPass) const override;

protected:
    /// Null before the technique is installed and after it is released.
    [[nodiscard]] const IRenderer* _getRenderer() const { return _renderer; }
    /// Forgets the render passes, which must hold no operation any more.
    void _dropRenderPasses() { _renderPasses.clear(); }
    /// The render passes, their operations in ascending z-order.
    const std::vector<std::shared_ptr<RenderPass>>& _getSortedRenderPasses();

private:
    const IRenderer* _renderer = nullptr;
    std::vector<std::shared_ptr<RenderPass>> _renderPasses;
    bool _needSorting = false;
};

}  // namespace zarvo::graphics::effect
