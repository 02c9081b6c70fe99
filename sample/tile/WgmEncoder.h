#pragma once

#include <vector>

#include "sample/tile/MeshParts.h"

namespace zarvo::sample {

/// What a vertex stores beside its position: a normal, texture coordinates or nothing.
enum class WgmLayout : std::uint16_t { Lit = 1, Textured = 2, Plain = 4 };

enum class WgmMode : std::uint16_t { Lines = 1, Triangles = 3 };

struct WgmDrawRange {
    IndexRun run{};
    /// What `addMaterial` returned, or 0 for none.
    std::uint16_t material = 0;
    WgmMode mode = WgmMode::Triangles;
};

struct WgmMesh {
    WgmLayout layout = WgmLayout::Textured;
    std::vector<MeshVertex> vertices{};
    std::vector<std::uint16_t> indices{};
    /// None stands for all the indices as triangles without a material.
    std::vector<WgmDrawRange> ranges{};
    /// The parts whose boxes keep the mesh from being culled; none stands for the whole.
    std::vector<IndexRun> entities{};
};

/// Writes one wgm model. A wbn file is the same without textures: its reader puts the library's
/// building image on the first two ranges of every mesh.
///
/// It shares no code with the library's importer, so that one can check the other.
class WgmEncoder {
public:
    explicit WgmEncoder(const MeshPlacement& placement);

    WgmEncoder& addMesh(const WgmMesh& mesh);

    // Each returns the number by which other chunks refer to it.

    /// `imageFile` is PNG, JPEG or WebP.
    std::uint16_t addTexture(std::span<const std::uint8_t> imageFile);
    std::uint16_t addMaterial(const std::vector<std::uint16_t>& textures);

    [[nodiscard]] Bytes finish() const { return _out.bytes(); }

private:
    void _putGeometry(const WgmMesh& mesh);
    void _putEntities(const WgmMesh& mesh, const std::vector<IndexRun>& entities);
    void _putDrawRanges(const std::vector<WgmDrawRange>& ranges);

    MeshPlacement _placement;
    ByteWriter _out;
    std::uint16_t _meshCount = 0;
    std::uint16_t _textureCount = 0;
    std::uint16_t _materialCount = 0;
};

}  // namespace zarvo::sample
