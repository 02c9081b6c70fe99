#pragma once

#include <string>

#include "zarvo/content/reader/TileQuad.h"
#include "zarvo/image/Color.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::scene::layer {
class IXgmLayer;
}

namespace zarvo::content::reader {

/// Covers the tiles of a vector layer that have no data with one colour, drawn by the "vector"
/// passes like any fill. Owned by the layer's reader; engine thread only.
class EmptyTileMaker {
public:
    EmptyTileMaker(view::IRenderView& view, std::shared_ptr<scene::layer::IXgmLayer> layer,
                   image::Color color);

    /// The first tile adds the sub-layer that draws them all.
    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> makeTile(const scene::TileKey& key);

    /// Takes that sub-layer out of the layer, the scene and the passes again.
    void removeSubLayer();

private:
    void _addSubLayer();

    view::IRenderView& _view;
    const std::shared_ptr<scene::layer::IXgmLayer> _layer;
    const std::string _subLayerName;
    bool _hasSubLayer = false;
    const TileQuad _quad;
    std::shared_ptr<graphics::texture::ITexture> _palette;
    Vector2f _paletteTexel;
};

}  // namespace zarvo::content::reader
