/*
 * Turns an imported model into a shape with one mesh per geometry. One texture cache serves all
 * meshes of a call, so a texture that several materials or geometries use is made once and shared.
 * Each mesh gets its buffers first, then its draw ranges with their diffuse textures, then its
 * boxes and physics model.
 */
#include "zarvo/geometry/serialization/wgm/WgmShapeData.h"

#include "zarvo/geometry/serialization/xgm/VectorMesh.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::geometry::serialization::wgm {
namespace {

using graphics::texture::ITexture;

/// The textures of one shape, each made when a material first needs it.
class ShapeTextures {
public:
    // Starts with one null slot per texture of the model. Both arguments are kept by reference and
    // must outlive this object.
    ShapeTextures(const WgmShapeData& model, graphics::device::IGraphicsDevice& device)
        : _model(model), _device(device), _textures(model.textures.size()) {}

    /// Null for a material that names none.
    std::shared_ptr<ITexture> diffuseOf(Reference material) {
        // References count from 1, so material 1 is element 0; 0 must be caught before the
        // subtraction.
        if (material == RenderableData::kNoMaterial) return nullptr;
        const auto& references = _model.materials.at(material - 1).textures;
        if (references.empty()) return nullptr;

        // A reference of 0 would wrap to the largest index here, which at() rejects like one past
        // the end. That check also covers the plain indexing below, as both lists have the same
        // length.
        const std::size_t index = references.front() - 1;
        auto& texture = _textures.at(index);
        if (!texture)
            texture = graphics::texture::MakeTexture(_device, _model.textures[index].image);
        return texture;
    }

private:
    const WgmShapeData& _model;
    graphics::device::IGraphicsDevice& _device;
    std::vector<std::shared_ptr<ITexture>> _textures;
};

std::shared_ptr<scene::mesh::IMesh> makeMesh(view::IRenderView& view, const VectorData& geometry,
                                             ShapeTextures& textures) {
    auto mesh = xgm::MakeMeshWithVertexAndIndex(view, geometry.buffers, /*name=*/{});
    for (const auto& [range, material, primitiveType] : geometry.renderables) {
        const auto& renderable = xgm::AddRenderable(
            *mesh, geometry.buffers, {.indexOffset = range.offset, .indexLength = range.length},
            primitiveType);
        if (const auto texture = textures.diffuseOf(material)) {
            renderable.getMaterial()->addTexture(graphics::texture::TextureLayer::Diffuse, texture);
        }
    }
    for (const auto& [range, bounds] : geometry.entities) {
        xgm::AddBoundsChunk(*mesh, range, bounds);
    }
    xgm::MakePhysicsModel(*mesh);
    return mesh;
}

}  // namespace

std::shared_ptr<scene::node::shape::IShape> WgmShapeData::toShape(
    scene::ISceneManager* sceneManager, graphics::device::IGraphicsDevice* device,
    IGeometryManager*) const {
    auto shape = scene::factory::ShapeFactory::CreateShape();
    // Binds the device even for a model without geometries, so it must not be null; the scene
    // manager is used only inside the loop.
    ShapeTextures shapeTextures(*this, *device);
    for (const VectorData& geometry : geometries) {
        shape->addMesh(makeMesh(*sceneManager->getRenderView(), geometry, shapeTextures));
    }
    _place(*shape);
    return shape;
}

}  // namespace zarvo::geometry::serialization::wgm
