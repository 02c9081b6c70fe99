/*
 * Covers tiles without data with quads whose single colour comes from a small palette texture. The
 * constructor prepares one quad and one palette, which all tiles of the maker use. The first
 * makeTile registers a sub-layer with the scene and the passes, and removeSubLayer undoes this; a
 * later makeTile would register it again. The sub-layer's name ties it all together: meshes, scene
 * layer and pass entries carry the same string.
 */
#include "zarvo/content/reader/EmptyTileMaker.h"

#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/buffer/DFVertex.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/IXgmLayer.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::content::reader {
namespace {

using base::container::ByteArray;
using geometry::factory::StyleFactory;

const std::string kPassName = "vector";
constexpr int kPassOrder = 100;
// The palette holds this one style; it is added and looked up under the same id.
constexpr std::uint32_t kStyleId = 1;

// Gives each maker a name of its own, ending in 0, then 1 and so on, because the scene and the
// passes remove sub-layers by name and two vector layers must not hit each other's. The counter
// has no lock and relies on the engine thread.
std::string nextSubLayerName() {
    static int count = 0;
    return "XgmTypeReaderToTileShape_" + std::to_string(count++);
}

std::shared_ptr<geometry::style::IStyles> makePalette(
    const std::string& name, image::Color color, const scene::terrain::TerrainOption& terrain) {
    auto styles =
        StyleFactory::CreatePalletePerLevelStyles(name, terrain.minLevel, terrain.maxLevel, {});
    const geometry::style::StyleData look{.color = color, .strokeColor = color};
    // The parentheses select the count constructor: a maxLevel of 18 gives 19 equal entries, one
    // for each level from 0 to 18, whatever minLevel is.
    styles->addStyle(kStyleId, StyleFactory::CreatePalletePerLevelStyle(
                                   std::vector(std::size_t(terrain.maxLevel) + 1, look)));
    // Comes after the style is added and before the constructor reads the image and the texel
    // coordinates.
    styles->build();
    return styles;
}

template <class Record, std::size_t Count>
std::shared_ptr<ByteArray> toBytes(const std::array<Record, Count>& records) {
    // sizeof looks through the reference, so this is the size of all Count records together.
    auto bytes = std::make_shared<ByteArray>(sizeof records);
    bytes->write(records);
    return bytes;
}

// Writes the geometry once. All four corners carry the same palette coordinate, so interpolation
// across the quad stays on one point of the palette and the fill is uniform. Distance and width
// are zero because this is an area, not a line.
void fillQuad(const TileQuad& quad, const Vector2f& paletteUv) {
    using namespace geometry::line::processing;
    const auto corner = [&](float x, float y) {
        return geometry::buffer::DFVertexT<float>(
            {x, y}, /*distance=*/0, /*width=*/0, paletteUv * geometry::buffer::kFixedPointOne,
            /*lengthFactor=*/1, /*normal=*/{}, LineType::Body, DashType::Solid, YDir::Center,
            XDir::AtPoint, CapType::Square);
    };
    // The corners run around the square from -1 to 1, which matches the side of 2 given to the
    // quad. The indices refer to them by position, so their order must fit TileQuad::kIndices.
    const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    quad.vertices->upload(toBytes(corners), 0, corners.size());
    quad.indices->upload(toBytes(TileQuad::kIndices), 0, TileQuad::kIndices.size());
}

}  // namespace

EmptyTileMaker::EmptyTileMaker(view::IRenderView& view,
                               std::shared_ptr<scene::layer::IXgmLayer> layer, image::Color color)
    : _view(view),
      _layer(std::move(layer)),
      _subLayerName(nextSubLayerName()),
      _quad(*view.getGraphicsDevice(), graphics::buffer::VertexComponentPreset::GetDFVertex(),
            /*side=*/2) {
    // The level range comes from the terrain, so the view must have one before a maker is
    // constructed.
    const auto styles = makePalette(_subLayerName + "_styles", color,
                                    view.getSceneManager()->getTerrain()->getOption());
    // Nearest sampling keeps neighbouring palette texels from blending into the colour.
    _palette = graphics::texture::MakeTexture(*view.getGraphicsDevice(), styles->getImage(),
                                              {.minFilter = graphics::SamplerFilterType::Nearest,
                                               .magFilter = graphics::SamplerFilterType::Nearest});
    _paletteTexel = styles->getPixelUv();
    fillQuad(_quad, styles->getStyle(kStyleId)->getLeftTopUv());
}

std::shared_ptr<scene::node::shape::IShape> EmptyTileMaker::makeTile(const scene::TileKey& key) {
    // The exchange sets the flag and returns its old value, so just the first call after
    // construction or removal registers the sub-layer.
    if (!std::exchange(_hasSubLayer, true)) _addSubLayer();

    auto shape = _quad.makeShape(_palette);
    scene::mesh::IMesh& mesh = *shape->getMeshes().front();
    // Must equal the name registered in _addSubLayer, which is how the mesh is matched to its
    // sub-layer.
    mesh.setName(_subLayerName);
    auto& quad = *mesh.getRenderables().front();
    quad.setParameter(graphics::effect::EffectParameterType::PaletteInfo,
                      {_paletteTexel.x, _paletteTexel.y, 0, 1});
    // One solid fill.
    quad.setShaderFeatures(0);
    _quad.place(*shape, _view, key);
    return shape;
}

void EmptyTileMaker::removeSubLayer() {
    // Does nothing if no tile was made, or if the sub-layer is already gone, so repeated calls are
    // harmless.
    if (!std::exchange(_hasSubLayer, false)) return;

    _layer->removeSubLayer(_subLayerName);
    // A view that is being released may have dropped its scene or its technique already.
    if (const auto& scene = _view.getSceneManager()) scene->removeLayer(_subLayerName);
    if (const auto& technique = _view.getEffectTechnique()) {
        for (const auto& pass : technique->getPasses(kPassName)) {
            pass->removeLayerInfo(_subLayerName);
        }
    }
}

// The counterpart of removeSubLayer: whatever is registered here under the name has to be taken
// out there. Unlike the removal, it uses the scene and the technique without a null check, so
// tiles can be made only while the view has both.
void EmptyTileMaker::_addSubLayer() {
    _view.getSceneManager()->addLayer(
        scene::factory::LayerFactory::CreateSubLayer(_layer, _subLayerName),
        /*isTerrainLayer=*/false);
    for (const auto& pass : _view.getEffectTechnique()->getPasses(kPassName)) {
        pass->addLayerInfo({.name = _subLayerName, .order = kPassOrder});
    }
}

}  // namespace zarvo::content::reader
