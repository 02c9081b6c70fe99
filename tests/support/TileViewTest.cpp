/*
 * Turns encoded tiles or ready shape data into shapes and draws them through a real view. The
 * constructor installs a terrain that answers with the same tile for any key or level, registers
 * the style set, and binds one layer to each effect. Both show() overloads make a shape and pass
 * it to _show(), which sorts its renderables into those layers by vertex layout. Shapes add up
 * over the life of the fixture, as nothing here takes one away again.
 */
#include "tests/support/TileViewTest.h"

#include <cmath>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/SerializationFactory.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/TerrainBase.h"
#include "zarvo/scene/terrain/TileSystemBase.h"
#include "zarvo/scene/traverser/TileTraverser.h"

namespace zarvo::test {
namespace {

using namespace geometry;
using namespace scene::terrain;

// The effect names double as layer names, so they have to agree with the list in the constructor
// and with what effectFor() returns.
constexpr std::string_view kTechnique = R"({"render_pass": [{
    "render_target": 0, "clear_color": "#FFFFFFFF", "clear_depth": 1,
    "operations": [
        {"type": "command", "command": "clear_color_buffer", "color": "#FFFFFFFF"},
        {"type": "effect", "name": "vector", "effect": "vector"},
        {"type": "effect", "name": "building", "effect": "building"},
        {"type": "effect", "name": "building_outline", "effect": "building_outline"}
    ]}]})";

/// Has the same entry for every level, which pins the view to the terrain's highest.
class OneTile final : public TileSystemBase {
public:
    OneTile(ITerrain* terrain, const TileInfoPerLevel& level, const Vector3d& center)
        : TileSystemBase(terrain), _level(level), _center(center) {}

    void initialize() override {}
    // Updating and traversing do nothing, so no tile is visited or requested; the shapes reach the
    // view only through addRenderable().
    void update(const std::shared_ptr<scene::traverser::ITileTraverser>&) override {}
    void traverse(const std::shared_ptr<scene::traverser::ITileTraverser>&) override {}
    const TileInfoPerLevel& getTileInfoPerLevel(int) const override { return _level; }
    Vector3d getTileCenter(const scene::TileKey&) const override { return _center; }

private:
    TileInfoPerLevel _level;
    Vector3d _center;
};

class OneTileTerrain final : public TerrainBase {
public:
    // The tile system gets a plain pointer back to the terrain, which owns it through `_tiles`, so
    // the two do not keep each other alive.
    OneTileTerrain(const TileInfoPerLevel& level, const Vector3d& center)
        : _tiles(std::make_shared<OneTile>(this, level, center)) {
        _traverser = std::make_shared<scene::traverser::TileTraverser>();
    }

    void initialize() override {}
    void update() override {}
    bool hasHeight() const override { return false; }
    std::shared_ptr<ITileSystem> getTileSystem() const override { return _tiles; }

private:
    std::shared_ptr<ITileSystem> _tiles;
};

// Names the layer for a mesh. A layout that is neither of the two building presets falls back to
// "vector".
std::string effectFor(const scene::mesh::IMesh& mesh) {
    using namespace graphics::buffer;
    const auto& layout = mesh.getVertices(VertexSemantic::Position)->getVertexComponent();
    if (layout == VertexComponentPreset::GetVMVertex()) return "building";
    if (layout == VertexComponentPreset::GetVMOVertex()) return "building_outline";
    return "vector";
}

}  // namespace

TileViewTest::TileViewTest(int width, int height, float displayScale)
    : EngineTest(width, height, displayScale) {
    const auto terrain = std::make_shared<OneTileTerrain>(
        TileInfoPerLevel{.resolution = kTileScale, .scale = kTileScale, .tileSize = kTileSize},
        kTileCenter);
    terrain->setOption({.maxLevel = kKey.level});
    view().getSceneManager()->setTerrain(terrain);

    // The set is still empty here. It is shared, so collections that addStyles() adds later reach
    // the registered set too.
    view().getGeometryManager()->getStyleManager()->addStylesSet(_stylesSet);

    // Has to come before the bindings, which look for passes in the view's current technique.
    useTechniqueDocument(view(), kTechnique);
    for (const char* effect : {"vector", "building", "building_outline"}) {
        bindLayer(view(), effect, effect);
    }
    lookDown(view(), kTileCenter, kTileScale);
}

void TileViewTest::addStyles(const std::shared_ptr<style::IStyles>& styles) {
    _stylesSet->addStyles(styles);
}

std::shared_ptr<scene::node::shape::IShape> TileViewTest::makeShape(
    const sample::XgmEncoder& tile) {
    // The importer is given the style set by name, the one registered in the constructor.
    const auto importer =
        factory::SerializationFactory::CreateXgmImporter(view(), kKey, _stylesSet->getName());
    importer->import(base::container::ByteArray::CopyOf(tile.finish()), nullptr);
    // Fails here with a clear message, since the conversion below would otherwise dereference a
    // null pointer.
    if (!importer->getShapeData()) throw std::runtime_error("the tile did not import");
    return importer->getShapeData()->toShape(view().getSceneManager().get(),
                                             view().getGraphicsDevice(),
                                             view().getGeometryManager().get());
}

scene::node::shape::IShape& TileViewTest::show(const sample::XgmEncoder& tile) {
    return _show(makeShape(tile));
}

scene::node::shape::IShape& TileViewTest::show(serialization::IShapeData& data) {
    // Position and scale are set before toShape() makes the shape from the data. Only x and y are
    // scaled, so a point at (10, 5, 3) ends up (20, 10, 3) from the tile's centre.
    data.setPosition(kTileCenter);
    data.setScale({kTileScale, kTileScale, 1});
    return _show(data.toShape(view().getSceneManager().get(), view().getGraphicsDevice(),
                              view().getGeometryManager().get()));
}

scene::node::shape::IShape& TileViewTest::_show(std::shared_ptr<scene::node::shape::IShape> made) {
    // Keeps the shape for as long as the fixture lives, so the returned reference stays valid.
    // When the vector grows it moves only the pointers, not the shapes.
    _shapes.push_back(std::move(made));
    const auto& shape = _shapes.back();
    for (const auto& mesh : shape->getMeshes()) {
        for (const auto& renderable : mesh->getRenderables()) {
            addRenderable(view(), effectFor(*mesh), renderable);
        }
    }
    return *shape;
}

void TileViewTest::tilt(double degrees) {
    auto& camera = *view().getSceneManager()->getCamera();
    // Keeping the current distance makes the angle absolute: a second call replaces the first tilt
    // instead of adding to it.
    const double distance = camera.getAbsolutePosition().distance(kTileCenter);
    const double angle = degrees * math::DegToRad;
    // A unit vector from the centre towards the camera. For 30 degrees it is about (0, -0.5,
    // 0.87), so at distance 100 the camera stands 50 south and 87 up.
    const Vector3d back(0, -std::sin(angle), std::cos(angle));
    camera.lookAt(kTileCenter + back * distance, kTileCenter, {0, 0, 1});
    camera.updateTransform();
}

}  // namespace zarvo::test
