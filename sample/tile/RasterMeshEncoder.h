#pragma once

#include <string_view>
#include <vector>

#include "sample/tile/MeshParts.h"
#include "sample/tile/XgmEncoder.h"

namespace zarvo::sample {

struct RasterDrawRange {
    IndexRun run{};
    std::vector<std::uint8_t> textureIds{};
};

/// Textured triangles.
struct RasterMesh {
    std::vector<MeshVertex> vertices{};
    std::vector<std::uint16_t> indices{};
    std::vector<RasterDrawRange> ranges{};
    /// The parts that a ray can hit; the terrain takes its heights from them too.
    std::vector<IndexRun> entities{};
};

/// Writes one raster-mesh xgm tile. Unlike the other kinds, such a tile says itself where it lies.
class RasterMeshEncoder {
public:
    /// The only kind of image that becomes a texture.
    static constexpr std::uint8_t kDiffuse = 1;

    explicit RasterMeshEncoder(const MeshPlacement& placement,
                               CoordinateWidth width = CoordinateWidth::Int16);

    /// `name` is the category that draws the mesh.
    RasterMeshEncoder& addMesh(std::string_view name, const RasterMesh& mesh);
    /// `imageFile` is PNG, JPEG or WebP.
    RasterMeshEncoder& addTexture(std::uint8_t id, std::span<const std::uint8_t> imageFile,
                                  std::uint8_t kind = kDiffuse);

    /// The tile so far, to which labels can be added.
    [[nodiscard]] XgmEncoder& tile() { return _tile; }
    [[nodiscard]] Bytes finish() const { return _tile.finish(); }

private:
    XgmEncoder _tile;
};

}  // namespace zarvo::sample
