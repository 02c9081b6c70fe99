/*
 * Builds the scene meshes of a raster-mesh tile from data that has already been read. Device
 * textures are made first, once per shape, and the meshes of that shape look them up by id in the
 * same table. Each mesh then gets its vertex and index buffers, one renderable per draw range with
 * at most one diffuse texture, and chunks under a physics model.
 */
#include "zarvo/geometry/serialization/xgm/RasterMeshShapeData.h"

#include "zarvo/geometry/serialization/xgm/VectorMesh.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using DeviceTextures = std::map<std::uint32_t, std::shared_ptr<graphics::texture::ITexture>>;

// An image of another kind gets no entry, so bindTexture passes over its id.
DeviceTextures makeTextures(graphics::device::IGraphicsDevice& device, const TextureTable& table) {
    DeviceTextures textures;
    for (const auto& [id, data] : table) {
        if (data.kind == TextureData::kDiffuse) {
            textures[id] = graphics::texture::MakeTexture(device, data.image);
        }
    }
    return textures;
}

/// A material has one diffuse slot, which goes to the first id that names a texture.
void bindTexture(graphics::material::IMaterial& material, const RenderableData& range,
                 const DeviceTextures& textures) {
    // With ids 4 and 7, where only 7 is diffuse, 4 is not found and 7 is bound. If none is found,
    // the material gets no texture here.
    for (const TextureIndex& index : range.textureIndices) {
        if (const auto found = textures.find(index.id); found != textures.end()) {
            return material.addTexture(graphics::texture::TextureLayer::Diffuse, found->second);
        }
    }
}

void MakeRasterMeshBVH(scene::mesh::IMesh& mesh, const RasterMeshData& data) {
    for (const EntityData& entity : data.entities) {
        AddEntityChunk(mesh, entity);
    }
    // Without entities the whole mesh becomes one chunk with the mesh's own bounds, so there is at
    // least one chunk either way.
    if (data.entities.empty()) {
        AddBoundsChunk(mesh, {.length = static_cast<std::uint16_t>(data.indexCount)}, data.bounds);
    }
    MakePhysicsModel(mesh);
}

std::shared_ptr<scene::mesh::IMesh> MakeRasterMesh(view::IRenderView& view,
                                                   const RasterMeshData& data,
                                                   const DeviceTextures& textures,
                                                   const std::string& name) {
    auto mesh = MakeMeshWithVertexAndIndex(view, data, name);
    for (const RenderableData& range : data.renderables) {
        const auto& renderable =
            AddRenderable(*mesh, data, range, graphics::PrimitiveType::Triangles);
        bindTexture(*renderable.getMaterial(), range, textures);
    }
    MakeRasterMeshBVH(*mesh, data);
    return mesh;
}

}  // namespace

void RasterMeshShapeData::_addMeshes(scene::node::shape::IShape& shape,
                                     view::IRenderView& view) const {
    const DeviceTextures deviceTextures = makeTextures(*view.getGraphicsDevice(), textures);
    // Meshes are added in order of name, and within a name in list order.
    for (const auto& [name, list] : meshes) {
        for (const RasterMeshData& data : list) {
            shape.addMesh(MakeRasterMesh(view, data, deviceTextures, name));
        }
    }
}

}  // namespace zarvo::geometry::serialization::xgm
