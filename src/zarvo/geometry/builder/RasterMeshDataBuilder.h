#pragma once

#include <map>
#include <string>
#include <vector>

#include "zarvo/geometry/serialization/MeshFields.h"
#include "zarvo/geometry/serialization/xgm/RasterMeshShapeData.h"

namespace zarvo::geometry::builder {

/// A part of a raster mesh that can be picked.
struct EntityData {
    serialization::IndexRange range{};
    serialization::Corners bounds{};
};

/// A part of a raster mesh that is drawn in one call.
struct RenderableData {
    serialization::IndexRange range{};
    std::vector<std::uint8_t> textureIds{};
};

/// One raster mesh as a tile stores it: vertices in the layout Ps4Ts2, and 16-bit indices. Every
/// index names a vertex, and every range lies within the indices.
struct MeshVertexData {
    serialization::Corners bounds{};
    std::shared_ptr<base::container::ByteArray> vertices{};
    std::shared_ptr<base::container::ByteArray> indices{};
    std::vector<EntityData> entities{};
    std::vector<RenderableData> renderables{};
};

/// What the chunks of one raster-mesh tile have read.
struct RasterMeshData {
    std::map<std::string, std::vector<MeshVertexData>> meshes{};
    serialization::xgm::TextureTable textures{};
    serialization::xgm::LabelTable labels{};
    scene::TileKey tileKey{};
};

/// Turns a raster-mesh tile into shape data. The geometry comes ready-made and is shared, not
/// copied; the builder adds what picking needs. It keeps no state and runs on any thread.
class RasterMeshDataBuilder {
public:
    RasterMeshDataBuilder() = delete;

    [[nodiscard]] static std::shared_ptr<serialization::xgm::RasterMeshShapeData>
    BuildRasterMeshData(const RasterMeshData& data);
};

}  // namespace zarvo::geometry::builder
