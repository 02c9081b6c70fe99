#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/common/ItemGuard.h"
#include "zarvo/graphics/effect/ClearValues.h"
#include "zarvo/graphics/effect/PassBase.h"
#include "zarvo/graphics/effect/ScreenQuad.h"

// The effect passes of an OpenGL ES technique. A clone has its original's layers and render states,
// but neither its textures nor its z-order.
namespace zarvo::graphics::effect {

/// Draws what its layers' collectors hold, into the target of its render pass. While they are all
/// empty it touches no render state.
class ScreenPass : public PassBase {
public:
    ScreenPass(std::string name, const IRenderer& view, std::shared_ptr<ShaderProgram> program);

    std::shared_ptr<IObject> memberwiseClone() const override;

protected:
    int _doExecute() override;
    /// Adds what it draws to `drawn`, and enters the pass before the first of all.
    void _drawLayer(const std::string& layerName, int& drawn);

private:
    /// What threw while it was drawn, which later frames draw without.
    common::LeftOutItems<const renderable::IRenderable> _leftOut;
};

/// Draws groups of layers, each into a texture target of its own that it clears first. The last of
/// them stays bound.
class RenderTargetArrayScreenPass final : public ScreenPass {
public:
    using ScreenPass::ScreenPass;

    /// Sets the layers of the view's screen render target `target`, which counts from 0.
    void addLayer(std::uint32_t target, std::vector<std::string> layerNames);
    void setClearBufferElements(const ClearValues& values) { _clearValues = values; }

    std::shared_ptr<IObject> memberwiseClone() const override;

private:
    int _doExecute() override;

    std::map<std::uint32_t, std::vector<std::string>> _layersByTarget;
    ClearValues _clearValues;
};

/// Draws one quad, with the view's first texture target as "u_screen_texture".
class ScreenQuadPass final : public PassBase {
public:
    ScreenQuadPass(std::string name, const IRenderer& view, std::shared_ptr<ShaderProgram> program,
                   ScreenLayout layout);

    int getRenderableCount() const override { return 1; }
    void prepareExecute() override;
    void release() override;
    std::shared_ptr<IObject> memberwiseClone() const override;

private:
    int _doExecute() override;

    ScreenLayout _layout;
    std::shared_ptr<renderable::IRenderable> _quad;
};

}  // namespace zarvo::graphics::effect
