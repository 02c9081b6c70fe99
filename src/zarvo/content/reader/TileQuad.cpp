/*
 * Builds textured, pickable squares for tiles and fits them to the terrain. A `TileQuad` holds one
 * vertex and one index buffer that its owner fills once; `makeShape` then wraps them in a new
 * shape for each texture, and `place` moves and scales that shape. The drawn square, the picking
 * square and the scale agree only if the buffers were filled with a square of `side` about the
 * origin.
 */
#include "zarvo/content/reader/TileQuad.h"

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::content::reader {
namespace {

using graphics::BufferUsageType;
using physics::BoundType;
using physics::factory::PhysicsFactory;
using scene::factory::ShapeFactory;

/// Gives the flat square a bound with a volume.
constexpr double kHalfThickness = 0.05;

// Picking works on its own copy of the corners, not on the vertex buffer. With `half` 0.5 the box
// runs from (-0.5, -0.5, -0.05) to (0.5, 0.5, 0.05).
void makePickable(scene::mesh::IMesh& mesh, float half) {
    const auto chunk = ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    chunk->setIndexLength(TileQuad::kIndices.size());
    chunk->getBound()->fromExtremes({-half, -half, -kHalfThickness}, {half, half, kHalfThickness});
    chunk->setIndices({TileQuad::kIndices.begin(), TileQuad::kIndices.end()});
    // The order must match `kIndices`: 0, 2, 3 is the north-west triangle and 0, 1, 2 the
    // south-east one, both counter-clockwise seen from above.
    chunk->setVertices(
        {{-half, -half, 0, 0}, {half, -half, 0, 0}, {half, half, 0, 0}, {-half, half, 0, 0}});
    mesh.addChunk(chunk);

    const auto model = PhysicsFactory::CreateTrianglesModel(BoundType::AxisAlignedBox);
    model->setRoot(PhysicsFactory::CreateDefaultBVH(BoundType::AxisAlignedBox));
    mesh.setPhysicsModel(model);
}

}  // namespace

TileQuad::TileQuad(graphics::device::IGraphicsDevice& device,
                   const std::shared_ptr<const graphics::buffer::VertexComponent>& layout,
                   float side)
    : vertices(device.createVertexBuffer(layout, BufferUsageType::Static, kCornerCount)),
      indices(device.createIndexBuffer(graphics::DataType::Uint16, BufferUsageType::Static,
                                       kIndices.size())),
      side(side) {}

std::shared_ptr<scene::node::shape::IShape> TileQuad::makeShape(
    const std::shared_ptr<graphics::texture::ITexture>& texture) const {
    auto shape = ShapeFactory::CreateShape();
    const auto mesh = ShapeFactory::CreateMesh();
    shape->addMesh(mesh);
    // Shared, not copied: writing to the buffers later would change each shape made from this
    // quad.
    mesh->setVertices(vertices);
    mesh->setIndices(indices);

    const auto renderable = ShapeFactory::CreateRenderable();
    mesh->addRenderable(renderable);
    renderable->setIndexLength(kIndices.size());
    const auto& material = renderable->getMaterial();
    material->addTexture(graphics::texture::TextureLayer::Diffuse, texture);
    // White at full opacity, the neutral factor for a texture's colours.
    material->setParameter(graphics::material::MaterialType::DiffuseColor, {1, 1, 1, 1});

    makePickable(*mesh, side / 2);
    return shape;
}

void TileQuad::place(scene::node::shape::IShape& shape, const view::IRenderView& view,
                     const scene::TileKey& key) const {
    const auto& tileSystem = view.getSceneManager()->getTerrain()->getTileSystem();
    // A tile 40 units wide gets a scale of 40 from a square of side 1, and of 20 from one of side
    // 2. `side` must not be zero, and the scene must have its terrain by now.
    const double scale = tileSystem->getTileInfoPerLevel(key.level).tileSize / side;
    shape.setPosition(tileSystem->getTileCenter(key));
    // The square is flat, so its height keeps a scale of 1, and so does the thickness of its
    // picking box.
    shape.setScale({scale, scale, 1});
    shape.updateTransform();
}

}  // namespace zarvo::content::reader
