#pragma once

#include "zarvo/app/api/shape/VectorLayer.h"
#include "zarvo/image/Color.h"

namespace zarvo::graphics::texture {
class ITexture;
}

namespace zarvo::app::api::shape {

/// Tints a whole view except where its polygons are. It needs exactly two passes named
/// "dim_screen": the first draws the polygons, the second a rectangle around them.
class DimScreenLayer final : public VectorLayerBase {
public:
    static constexpr image::Color kInitialColor{0x00000060};

    DimScreenLayer(IAppEngine* engine, view::IRenderView* view, const LayerData& data)
        : VectorLayerBase(engine, view, data) {}

    /// Switches the tint and the polygons together. Both start invisible.
    void setVisible(bool visible) override;

    void setDimColor(image::Color color);

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    /// Calls `action(pass, layer)` for both passes, or for none if the technique lacks the pair.
    void _forEachPass(auto action) const;

    std::shared_ptr<scene::layer::ILayer> _rectLayer;
    std::shared_ptr<graphics::texture::ITexture> _tint;
    image::Color _dimColor = kInitialColor;
};

}  // namespace zarvo::app::api::shape
