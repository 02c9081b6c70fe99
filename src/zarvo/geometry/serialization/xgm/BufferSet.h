#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/buffer/IndexChunking.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/renderable/DrawnLevels.h"
#include "zarvo/graphics/renderable/ShaderFeatures.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::style {
class IStyles;
}

namespace zarvo::geometry::serialization::xgm {

struct RenderableParameter {
    graphics::effect::EffectParameterType type{};
    Vector4f value{};
};

struct TextureIndex {
    /// The kind for which a vector mesh takes the palette of its style collection.
    static constexpr std::uint32_t kDiffuse = 0;

    std::uint32_t kind = kDiffuse;
    /// Which of the tile's own textures; only raster meshes have any.
    std::uint32_t id = 0;
};

/// One draw range of a buffer set.
struct RenderableData {
    std::uint16_t indexOffset = 0;
    std::uint16_t indexLength = 0;
    /// Kept alive by whoever holds the buffer set. Null for raster meshes.
    style::IStyles* styles = nullptr;
    std::vector<RenderableParameter> parameters{};
    std::vector<TextureIndex> textureIndices{};
    /// Where the range can show a pixel; it is not drawn at the other levels.
    graphics::renderable::DrawnLevels drawnLevels = graphics::renderable::kEveryLevel;
    /// What drawing the range needs of its shaders.
    graphics::renderable::ShaderFeatures shaderFeatures = graphics::renderable::kAllShaderFeatures;
    /// The range cut into chunks that a pass tests against the view; null to draw it whole.
    std::shared_ptr<const graphics::renderable::IndexChunks> chunks{};
};

/// One pickable part of a buffer set.
struct EntityData {
    std::uint16_t indexOffset = 0;
    std::uint16_t indexLength = 0;
    Vector3f boundsMin{};
    Vector3f boundsMax{};
    /// Shared by all parts of the mesh.
    std::shared_ptr<std::vector<Vector4f>> positions{};
    std::vector<std::uint16_t> indices{};
    std::map<std::string, std::string> attributes{};
};

/// The bytes of one mesh, with 16-bit indices. Copies share the bytes.
struct BufferSet {
    using Layout = std::shared_ptr<const graphics::buffer::VertexComponent>;
    using Bytes = std::shared_ptr<base::container::ByteArray>;

    /// Makes room for the counts; the caller writes the bytes.
    BufferSet(Layout layout, std::uint32_t vertexCount, std::uint32_t indexCount);
    /// Takes over finished bytes, and counts them.
    BufferSet(Layout layout, Bytes vertexBytes, Bytes indexBytes);

    /// Adds one range that draws everything in the colours of `styles`, at `levels`.
    void drawWithPalette(style::IStyles& styles, graphics::renderable::DrawnLevels levels =
                                                     graphics::renderable::kEveryLevel);
    /// The same for vertices in the layout of `DFVertexT<float>`, with what they need of the
    /// vector shaders, cut into chunks.
    void drawLinesWithPalette(style::IStyles& styles);

    /// Cuts every range into chunks of whole primitives of `primitiveSize` indices, whose vertices
    /// the shader moves from `vertices` as `reach` says.
    void cutIntoChunks(std::uint32_t primitiveSize, graphics::renderable::VertexReach reach,
                       std::span<const buffer::VertexPlacement> vertices,
                       const std::shared_ptr<const std::vector<float>>& widestLines = {});

    Layout vertexComponent;
    Bytes vertices;
    Bytes indices;
    std::uint32_t vertexCount;
    std::uint32_t indexCount;
    std::vector<RenderableData> renderables;
    std::vector<EntityData> entities;
};

}  // namespace zarvo::geometry::serialization::xgm
