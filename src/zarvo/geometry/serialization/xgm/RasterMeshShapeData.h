#pragma once

#include <map>
#include <string>
#include <vector>

#include "zarvo/geometry/serialization/MeshFields.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"
#include "zarvo/geometry/serialization/xgm/TileShapeData.h"

namespace zarvo::geometry::serialization::xgm {

/// One textured mesh.
struct RasterMeshData : BufferSet {
    Corners bounds;
};

/// An image that a tile carries.
struct TextureData {
    /// The only kind that becomes a texture.
    static constexpr std::uint8_t kDiffuse = 1;

    std::shared_ptr<image::ImageData> image{};
    std::uint8_t kind = kDiffuse;
};

/// By the ids that draw ranges name.
using TextureTable = std::map<std::uint32_t, TextureData>;

/// The meshes, images and labels of a raster-mesh tile. Each shape gets textures of its own.
class RasterMeshShapeData final : public TileShapeData {
public:
    /// By the name of the category that draws them.
    std::map<std::string, std::vector<RasterMeshData>> meshes;
    TextureTable textures;

private:
    void _addMeshes(scene::node::shape::IShape& shape, view::IRenderView& view) const override;
};

}  // namespace zarvo::geometry::serialization::xgm
