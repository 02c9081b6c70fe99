/*
 * Turns a tile's data into a placed shape and works out the tile's size in its own units. The
 * derived class adds its meshes first, the label meshes follow, and placing the shape comes last.
 */
#include "zarvo/geometry/serialization/xgm/TileShapeData.h"

#include "zarvo/geometry/label/Labels.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/mesh/LabelContainerMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::serialization::xgm {

// The scene manager is dereferenced, so it must not be null; the other two arguments are unused.
std::shared_ptr<scene::node::shape::IShape> TileShapeData::toShape(
    scene::ISceneManager* sceneManager, graphics::device::IGraphicsDevice*,
    IGeometryManager*) const {
    auto shape = scene::factory::ShapeFactory::CreateShape();
    _addMeshes(*shape, *sceneManager->getRenderView());
    for (const auto& [name, container] : labels) {
        const auto mesh = std::make_shared<scene::mesh::LabelContainerMesh>(container);
        mesh->setName(name);
        shape->addMesh(mesh);
    }
    _place(*shape);
    return shape;
}

double TileShapeData::_getMeshScale(const view::IRenderView& view) const {
    const auto& tileSystem = view.getSceneManager()->getTerrain()->getTileSystem();
    // A tile 1000 wide at scale 2 gives 1000 * 0.5 / 2 = 250. The x scale must not be 0.
    return tileSystem->getTileInfoPerLevel(tileKey.level).tileSize * 0.5 / getScale().x;
}

}  // namespace zarvo::geometry::serialization::xgm
