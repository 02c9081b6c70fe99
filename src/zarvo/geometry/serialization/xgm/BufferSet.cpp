/*
 * Holds one mesh's vertex and index bytes and describes how they are drawn. The bytes must be
 * written before lines are drawn or ranges are cut, because both steps read them. Drawing with a
 * palette appends a range; cutting then goes over all ranges present and replaces their chunks.
 */
#include "zarvo/geometry/serialization/xgm/BufferSet.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/buffer/DFVertex.h"
#include "zarvo/geometry/buffer/IndexedVertices.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/graphics/buffer/VertexComponent.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using base::container::ByteArray;

constexpr std::uint32_t kIndexSize = sizeof(std::uint16_t);
// Range lengths are stored in 16 bits.
constexpr std::uint32_t kMaxRangeLength = std::numeric_limits<std::uint16_t>::max();

// Counts whole elements only: 7 bytes of 2-byte indices give 3. An element size of 0 gives 0
// instead of a division by zero.
std::uint32_t countOf(const ByteArray& bytes, std::uint32_t elementSize) {
    return elementSize != 0 ? bytes.getLength() / elementSize : 0;
}

}  // namespace

BufferSet::BufferSet(Layout layout, std::uint32_t vertexCount, std::uint32_t indexCount)
    : vertexComponent(std::move(layout)),
      vertices(std::make_shared<ByteArray>(vertexCount * vertexComponent->getVertexSize())),
      indices(std::make_shared<ByteArray>(indexCount * kIndexSize)),
      vertexCount(vertexCount),
      indexCount(indexCount) {}

// The counts read the members, not the parameters, which are moved from by then. This relies on
// the members being declared in this order.
BufferSet::BufferSet(Layout layout, Bytes vertexBytes, Bytes indexBytes)
    : vertexComponent(std::move(layout)),
      vertices(std::move(vertexBytes)),
      indices(std::move(indexBytes)),
      vertexCount(countOf(*vertices, vertexComponent->getVertexSize())),
      indexCount(countOf(*indices, kIndexSize)) {}

void BufferSet::drawWithPalette(style::IStyles& styles, graphics::renderable::DrawnLevels levels) {
    const Vector2f texel = styles.getPixelUv();
    // The length is limited before the cast, which would otherwise wrap: 70000 would become 4464
    // instead of 65535, which is 21845 whole triangles.
    renderables.push_back({
        .indexLength = static_cast<std::uint16_t>(std::min(indexCount, kMaxRangeLength)),
        .styles = &styles,
        .parameters = {{graphics::effect::EffectParameterType::PaletteInfo,
                        {texel.x, texel.y, 0, 1}}},
        .textureIndices = {TextureIndex{}},
        .drawnLevels = levels,
    });
}

void BufferSet::drawLinesWithPalette(style::IStyles& styles) {
    // Must come first, since the shader features below are set on the range that it appends.
    drawWithPalette(styles);
    const auto bytes = vertices->bytes();
    const std::size_t used = std::size_t{vertexCount} * sizeof(buffer::DFVertexT<float>);
    // Leaves out trailing bytes that make no whole vertex; the minimum keeps first() within the
    // buffer.
    const auto drawn = bytes.first(std::min(used, bytes.size()));
    renderables.back().shaderFeatures = buffer::shaderFeaturesOfDFVertices(drawn);
    cutIntoChunks(static_cast<std::uint32_t>(buffer::kIndicesPerTriangle),
                  graphics::renderable::VertexReach::Sideways, buffer::PlaceLineVertices(drawn),
                  styles.getWidestLines());
}

void BufferSet::cutIntoChunks(std::uint32_t primitiveSize, graphics::renderable::VertexReach reach,
                              std::span<const buffer::VertexPlacement> placements,
                              const std::shared_ptr<const std::vector<float>>& widestLines) {
    // Takes the smaller of the stored and the declared count, so the copy never reads past the
    // bytes.
    std::vector<std::uint16_t> values(std::min(indices->getLength() / kIndexSize, indexCount));
    if (!values.empty())
        std::memcpy(values.data(), indices->getBegin(), values.size() * kIndexSize);
    for (RenderableData& range : renderables) {
        auto chunks = buffer::CutIntoChunks(values, {range.indexOffset, range.indexLength},
                                            primitiveSize, reach, placements);
        // Null chunks stay null, and the range is then drawn whole.
        if (chunks) chunks->widestLines = widestLines;
        range.chunks = std::move(chunks);
    }
}

}  // namespace zarvo::geometry::serialization::xgm
