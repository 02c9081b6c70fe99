#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/SmallMap.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/ReservedParameters.h"
#include "zarvo/graphics/renderable/IndexChunks.h"

namespace zarvo::graphics::effect {

/// What the effect passes of all back ends have in common: name, z-order, layers and textures, and
/// where the value of each shader parameter comes from. The view outlives its passes.
class EffectPassBase : public base::object::ObjectBase<IEffectPass> {
public:
    [[nodiscard]] const std::string& getName() const final { return _name; }
    [[nodiscard]] int getZOrder() const final { return _zOrder; }
    void setZOrder(int zOrder) final { _zOrder = zOrder; }
    [[nodiscard]] bool isCommand() const final { return false; }

    void addLayerInfo(const LayerInfo& info) final;
    void removeLayerInfo(const std::string& layerName) final;
    /// In drawing order: ascending, and as they were added where their orders are equal.
    [[nodiscard]] const std::vector<LayerInfo>& getLayerInfos() const final { return _layers; }

    void setTexture(texture::TextureLayer layer,
                    const std::shared_ptr<texture::ITexture>& texture) override;

protected:
    EffectPassBase(std::string name, const IRenderer* view);

    [[nodiscard]] const IRenderer* _getView() const { return _view; }

    /// Puts the textures of the pass into the renderable's material.
    void updateTextures(const renderable::IRenderable& renderable) const;
    void _removeTexture(texture::TextureLayer layer) { _textures.erase(layer); }
    static void _ReplaceTexture(const renderable::IRenderable& renderable,
                                texture::TextureLayer layer,
                                const std::shared_ptr<texture::ITexture>& texture);

    /// Reads the camera and the viewport for the frame being drawn, before any value is asked for.
    /// `drawingSize` is what "u_texel_increment" is made of.
    void _captureView(const base::toolkit::SizeT<int>& drawingSize);

    /// Reads what the frame's shaders do to the vertices of chunked renderables, before any is
    /// drawn.
    void _captureChunkView();
    /// The parts of the renderable's index range that may reach the view in this frame: the whole
    /// range, unless the renderable has chunks. Valid until the next call.
    [[nodiscard]] const std::vector<renderable::IndexRange>& _rangesToDraw(
        const renderable::IRenderable& renderable) const;

    /// The value of a parameter computed from the camera and the viewport alone; false for any
    /// other.
    [[nodiscard]] bool _getViewDependentParameterValue(EffectParameterType type,
                                                       ParameterValue& value) const {
        return _reserved.getViewDependentValue(type, value);
    }
    /// Those, and the view's own vectors: the values that are the same for every renderable.
    [[nodiscard]] bool _getViewParameterValue(EffectParameterType type,
                                              ParameterValue& value) const;
    /// The value of any parameter for one renderable. One that has none is logged, once.
    [[nodiscard]] bool _getParameterValue(EffectParameterType type,
                                          const renderable::IRenderable& renderable,
                                          ParameterValue& value) const;
    /// A back end that computes more reserved parameters adds them here.
    [[nodiscard]] virtual bool _getReservedParameterValue(EffectParameterType type,
                                                          const Matrix4d& model,
                                                          ParameterValue& value) const;

private:
    std::string _name;
    const IRenderer* _view;
    int _zOrder = 0;
    std::vector<LayerInfo> _layers;
    SmallMap<texture::TextureLayer, std::shared_ptr<texture::ITexture>> _textures;
    ReservedParameters _reserved;
    renderable::ChunkView _chunkView;
    mutable std::vector<renderable::IndexRange> _ranges;
};

}  // namespace zarvo::graphics::effect
