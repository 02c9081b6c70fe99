#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/device/BlendState.h"
#include "zarvo/graphics/device/StencilState.h"
#include "zarvo/graphics/effect/IGraphicsCommand.h"
#include "zarvo/graphics/texture/TextureLayer.h"

namespace zarvo::graphics::effect {

/// Draws the renderables of the scene layers it names, with one pair of shaders and one set of
/// render states.
class IEffectPass : public virtual IGraphicsCommand {
public:
    /// A scene layer that the pass draws.
    struct LayerInfo {
        /// The name of the layer's shape collector in the render view.
        std::string name = {};
        /// Layers are drawn in ascending order.
        int order = 0;

        bool operator==(const std::string& layerName) const { return name == layerName; }
    };

    struct ColorMask {
        bool red = true;
        bool green = true;
        bool blue = true;
        bool alpha = true;
    };

    struct DepthTest {
        /// `Always` switches the test off, and on OpenGL ES the writing too.
        CompareMode compare = CompareMode::Always;
        bool write = false;
    };

    using BlendState = device::BlendState;

    // Render states. A Metal pass has them in its pipeline and ignores these.
    virtual void setColorMasks(const ColorMask& mask) = 0;
    virtual void setCulling(CullFaceType faces) = 0;
    virtual void setBlendState(const BlendState& state) = 0;
    virtual void setDepthTest(const DepthTest& test) = 0;
    virtual void setStencilState(const device::StencilState& state) = 0;

    /// A second layer of the same name is logged and refused.
    virtual void addLayerInfo(const LayerInfo& info) = 0;
    virtual void removeLayerInfo(const std::string& layerName) = 0;
    [[nodiscard]] virtual const std::vector<LayerInfo>& getLayerInfos() const = 0;

    /// Gives every renderable that the pass draws this texture in `layer`.
    virtual void setTexture(texture::TextureLayer layer,
                            const std::shared_ptr<texture::ITexture>& texture) = 0;
    /// The same with whatever colour texture `target` has at the time. A slot holds a texture or a
    /// target, whichever was set last.
    virtual void setReadRenderTarget(texture::TextureLayer layer,
                                     const std::shared_ptr<device::IRenderTarget>& target) = 0;
    [[nodiscard]] virtual std::shared_ptr<device::IRenderTarget> getReadRenderTarget(
        texture::TextureLayer layer) const = 0;
};

}  // namespace zarvo::graphics::effect
