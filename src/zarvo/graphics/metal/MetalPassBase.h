#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "zarvo/common/ItemGuard.h"
#include "zarvo/graphics/effect/EffectPassBase.h"
#include "zarvo/graphics/effect/ScreenQuad.h"
#include "zarvo/graphics/metal/MetalPipeline.h"
#include "zarvo/graphics/renderable/ShaderFeatures.h"

namespace zarvo::platform {
class MTLRenderCommandEncoder;
class MTLTexture;
}  // namespace zarvo::platform

namespace zarvo::graphics::metal {

class MetalGraphicsDevice;
class MetalUniformBuffer;

/// The base of the Metal effect passes. Its pipeline holds the shaders and every render state, so
/// the state setters do nothing. Values of the view go once a frame into the blocks of the
/// pipeline's constant arguments; those of each renderable into one block per renderable of its
/// other arguments, written in `prepareExecute`, before anything of the render pass is drawn.
///
/// A derived pass lists its renderables with `_getRenderables`, and draws each with `_draw`.
class MetalPassBase : public effect::EffectPassBase {
public:
    MetalPassBase(std::string name, const effect::IRenderer* view, std::uint32_t renderPassIndex);
    ~MetalPassBase() override;

    [[nodiscard]] int getRenderableCount() const override;
    void prepareExecute() override;
    int execute() final { return _doExecute(); }
    void release() override;

    void setColorMasks(const ColorMask&) final {}
    void setCulling(CullFaceType) final {}
    void setBlendState(const BlendState&) final {}
    void setDepthTest(const DepthTest&) final {}
    void setStencilState(const device::StencilState&) final {}
    void setReadRenderTarget(texture::TextureLayer,
                             const std::shared_ptr<device::IRenderTarget>&) final {}
    [[nodiscard]] std::shared_ptr<device::IRenderTarget> getReadRenderTarget(
        texture::TextureLayer) const final {
        return nullptr;
    }

    /// Makes a uniform buffer for each block argument of the pipeline.
    void setPipeline(std::shared_ptr<MetalPipeline> pipeline);
    [[nodiscard]] const std::shared_ptr<MetalPipeline>& getPipeline() const { return _pipeline; }
    /// A pipeline of the same render states and arguments whose shaders leave out `leftOut`.
    /// Draws that need none of that are drawn with the first such variant that is valid.
    void addVariant(renderable::ShaderFeatures leftOut, std::shared_ptr<MetalPipeline> pipeline);
    [[nodiscard]] std::uint32_t getRenderPassIndex() const { return _renderPassIndex; }

protected:
    using Renderables = std::vector<std::shared_ptr<const renderable::IRenderable>>;

    /// What the pass draws this frame, in order.
    virtual void _collectRenderables(Renderables& renderables) const = 0;
    /// Draws what `prepareExecute` collected.
    virtual int _doExecute();

    /// Binds the renderable's block, vertices and textures, and draws it; false when it cannot
    /// be drawn. Once an earlier draw of the frame bound the blocks, only their offsets move.
    bool _draw(const renderable::IRenderable& renderable, std::uint32_t index, bool blocksBound);
    /// What the draws are made of: the pipeline's primitives.
    [[nodiscard]] virtual platform::MTLPrimitiveType _getPrimitiveType() const;
    [[nodiscard]] platform::MTLRenderCommandEncoder* _getEncoder() const;
    [[nodiscard]] MetalGraphicsDevice& _getDevice() const { return *_device; }
    [[nodiscard]] const Renderables& _getPrepared() const { return _prepared; }

    bool _getReservedParameterValue(effect::EffectParameterType type, const Matrix4d& model,
                                    effect::ParameterValue& value) const override;

private:
    using UniformBuffers = std::unordered_map<std::uint32_t, std::shared_ptr<MetalUniformBuffer>>;
    using BoundTextures = std::unordered_map<std::uint32_t, const platform::MTLTexture*>;

    void _updateViewParameters();
    void _bindParameters(const renderable::IRenderable& renderable, std::uint32_t index);
    void _bindTextures(const renderable::IRenderable& renderable,
                       platform::MTLRenderCommandEncoder& encoder);
    static void _MakeUniformBuffers(MetalGraphicsDevice* device,
                                    const MetalPipeline::Parameters& constants,
                                    const MetalPipeline::Parameters& others,
                                    UniformBuffers& buffers);

    std::uint32_t _renderPassIndex;
    MetalGraphicsDevice* _device;
    double _decalReferenceZ = 0;
    struct Variant {
        renderable::ShaderFeatures leftOut = 0;
        std::shared_ptr<MetalPipeline> pipeline;
    };

    /// The pipeline or variant that draws `renderable`.
    [[nodiscard]] const MetalPipeline& _pipelineFor(
        const renderable::IRenderable& renderable) const;

    std::shared_ptr<MetalPipeline> _pipeline;
    std::vector<Variant> _variants;
    /// The pipeline set on the encoder since the pass began to draw.
    const MetalPipeline* _current = nullptr;
    UniformBuffers _vertexUniforms;
    UniformBuffers _fragmentUniforms;
    BoundTextures _boundVertexTextures;
    BoundTextures _boundFragmentTextures;
    Renderables _prepared;
    /// What threw while it was bound or drawn, which later frames draw without.
    common::LeftOutItems<const renderable::IRenderable> _leftOut;
};

/// Draws what its layers' collectors hold.
class MetalScreenPass : public MetalPassBase {
public:
    using MetalPassBase::MetalPassBase;

protected:
    void _collectRenderables(Renderables& renderables) const override;
};

/// Draws one quad showing the view's first texture target, fetched anew at each preparation, so
/// that a resize that replaced it shows the new one.
class MetalScreenQuadPass final : public MetalPassBase {
public:
    MetalScreenQuadPass(std::string name, const effect::IRenderer& view,
                        std::uint32_t renderPassIndex, effect::ScreenLayout layout);

    [[nodiscard]] int getRenderableCount() const override { return _quad ? 1 : 0; }
    void prepareExecute() override;
    void release() override;

protected:
    void _collectRenderables(Renderables& renderables) const override;
    [[nodiscard]] platform::MTLPrimitiveType _getPrimitiveType() const override;

private:
    std::shared_ptr<renderable::IRenderable> _quad;
};

}  // namespace zarvo::graphics::metal
