#pragma once

#include <vector>

#include "zarvo/graphics/effect/EffectPassBase.h"
#include "zarvo/graphics/renderable/ShaderFeatures.h"

namespace zarvo::graphics::effect {

/// The base of the OpenGL ES effect passes: their program and its variants, render states, and the
/// steps of drawing. A pass that has something to draw calls, from `_doExecute`,
///
///     _enter();
///     for each renderable:
///         _useProgramFor, updateTextures, updateReadRenderTargets, _bindParameters,
///         _bindVertexAttributes, and the device's drawPrimitive
///     _leave();
///
/// It leaves its states behind; the next pass sets its own.
class PassBase : public EffectPassBase {
public:
    [[nodiscard]] int getRenderableCount() const override { return 0; }
    void prepareExecute() override {}
    int execute() final { return _doExecute(); }
    /// Drops the program and the context. Layers, textures and read targets stay.
    void release() override;

    void setColorMasks(const ColorMask& mask) final { _states.colorMask = mask; }
    void setCulling(CullFaceType faces) final { _states.culling = faces; }
    void setBlendState(const BlendState& state) final { _states.blend = state; }
    void setBlendColor(const Vector4f& color) { _states.blendColor = color; }
    void setDepthTest(const DepthTest& test) final { _states.depthTest = test; }
    void setStencilState(const device::StencilState& state) final { _states.stencil = state; }

    /// A program of the same shaders that leaves out `leftOut`. Draws that need none of that are
    /// drawn with the first such variant; the others with the pass's own program.
    void addVariant(renderable::ShaderFeatures leftOut, std::shared_ptr<ShaderProgram> program);

    void setTexture(texture::TextureLayer layer,
                    const std::shared_ptr<texture::ITexture>& texture) final;
    void setReadRenderTarget(texture::TextureLayer layer,
                             const std::shared_ptr<device::IRenderTarget>& target) final;
    [[nodiscard]] std::shared_ptr<device::IRenderTarget> getReadRenderTarget(
        texture::TextureLayer layer) const final;

protected:
    PassBase(std::string name, const IRenderer* view, std::shared_ptr<ShaderProgram> program);

    /// Draws, and returns how many renderables that was.
    virtual int _doExecute() = 0;

    /// Puts the colour textures of the read targets into the renderable's material.
    void updateReadRenderTargets(const renderable::IRenderable& renderable) const;
    /// Applies the states, binds the program and sends the values that all renderables share.
    void _enter();
    /// Binds the program or variant that draws `renderable`, with the shared values sent to it the
    /// first time in this pass.
    void _useProgramFor(const renderable::IRenderable& renderable);
    /// Sends the other values to the bound program and binds the textures. A parameter that has no
    /// value for this renderable keeps its last one.
    void _bindParameters(const renderable::IRenderable& renderable);
    /// Binds the vertex and index buffers.
    void _bindVertexAttributes(const renderable::IRenderable& renderable);
    void _leave();

    /// Gives a clone the layers, the variants and the render states, but neither textures nor
    /// z-order.
    void _copyStateTo(PassBase& clone) const;

    [[nodiscard]] const std::shared_ptr<ShaderProgram>& _getProgram() const { return _program; }
    [[nodiscard]] device::IRenderingContext& _getContext() const { return *_context; }

private:
    struct RenderStates {
        ColorMask colorMask;
        CullFaceType culling = CullFaceType::Back;
        DepthTest depthTest;
        device::StencilState stencil;
        BlendState blend;
        Vector4f blendColor = Vector4f::Zero();
    };

    struct Variant {
        renderable::ShaderFeatures leftOut = 0;
        std::shared_ptr<ShaderProgram> program;
    };

    void _applyStates();
    void _bind(ShaderProgram& program);
    void _updateViewParameters(ShaderProgram& program);

    std::shared_ptr<ShaderProgram> _program;
    std::vector<Variant> _variants;
    /// The program bound since `_enter`, and those that have had the shared values since.
    ShaderProgram* _bound = nullptr;
    std::vector<const ShaderProgram*> _prepared;
    std::shared_ptr<device::IRenderingContext> _context;
    RenderStates _states;
    SmallMap<texture::TextureLayer, std::shared_ptr<device::IRenderTarget>> _readTargets;
};

}  // namespace zarvo::graphics::effect
