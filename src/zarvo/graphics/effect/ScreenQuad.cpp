/*
 * Builds a quad that covers the whole screen or a half or quarter of it, and keeps the view's
 * first texture target in its material. The constructor looks up the area and works out four
 * corners; `makeRenderable` uploads them with a fixed set of indices. `ShowFirstTextureTarget` can
 * then be called before each draw, as it changes the material only when the texture is a different
 * one.
 */
#include "zarvo/graphics/effect/ScreenQuad.h"

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/RenderableCustomMesh.h"
#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::graphics::effect {
namespace {

// Edges in normalised device coordinates, which run from -1 to 1, with -1 at the left and the
// bottom.
struct Area {
    float left, right, bottom, top;
};

// Indexed by ScreenLayout.
constexpr std::array<Area, 9> kAreas{{
    {-1, 1, -1, 1},
    {-1, 0, -1, 1},
    {0, 1, -1, 1},
    {-1, 1, 0, 1},
    {-1, 1, -1, 0},
    {-1, 0, 0, 1},
    {0, 1, 0, 1},
    {-1, 0, -1, 0},
    {0, 1, -1, 0},
}};

// Two triangles over the corners bottom left, bottom right, top right and top left. Both run
// counter-clockwise, which OpenGL takes as the front by default, so culling back faces keeps them.
constexpr std::array<std::uint16_t, 6> kIndices{0, 1, 2, 0, 2, 3};

ScreenQuad::Vertex cornerAt(float x, float y, ScreenQuad::TextureRows rows) {
    // Texture coordinates follow the position on the screen, so a partial quad shows the matching
    // part of the texture: the left half, x from -1 to 0, gets u from 0 to 0.5. The top edge, y =
    // 1, gets v = 0 with `TopDown` rows and v = 1 otherwise.
    const float v = rows == ScreenQuad::TextureRows::TopDown ? (1 - y) / 2 : (y + 1) / 2;
    return {x, y, 0, (x + 1) / 2, v};
}

template <typename T, std::size_t Count>
std::shared_ptr<base::container::ByteArray> bytesOf(const std::array<T, Count>& values) {
    // The values are copied as raw bytes, 12 for the six indices, so the vertex type must be laid
    // out just as the vertex component preset describes.
    auto bytes = std::make_shared<base::container::ByteArray>(sizeof(values));
    bytes->writeBuffer(values.data(), sizeof(values));
    return bytes;
}

}  // namespace

ScreenQuad::ScreenQuad(ScreenLayout layout, TextureRows rows) {
    // `at` throws `std::out_of_range` for a layout that has no entry in the table.
    const auto& [left, right, bottom, top] = kAreas.at(static_cast<std::size_t>(layout));
    vertices = {cornerAt(left, bottom, rows), cornerAt(right, bottom, rows),
                cornerAt(right, top, rows), cornerAt(left, top, rows)};
}

std::shared_ptr<renderable::IRenderable> ScreenQuad::makeRenderable(
    device::IGraphicsDevice& device) const {
    auto vertexBuffer = device.createVertexBuffer(buffer::VertexComponentPreset::GetPT(),
                                                  BufferUsageType::Static, vertices.size());
    vertexBuffer->upload(bytesOf(vertices), 0, vertices.size());
    auto indexBuffer =
        device.createIndexBuffer(DataType::Uint16, BufferUsageType::Static, kIndices.size());
    indexBuffer->upload(bytesOf(kIndices), 0, kIndices.size());

    return std::make_shared<renderable::RenderableCustomMesh>(
        std::make_shared<const Matrix4d>(Matrix4d::Identity()), std::move(vertexBuffer),
        std::move(indexBuffer));
}

void ShowFirstTextureTarget(const renderable::IRenderable& quad, const IRenderer& view) {
    constexpr auto kSlot = texture::TextureLayer::Screen;
    // Index 1 is the first texture target, since 0 stands for the host's surface.
    const auto texture = view.getGraphicsDevice()->getRenderTargetTexture(&view, 1);
    auto& material = *quad.getMaterial();
    if (material.getTexture(kSlot) == texture) return;

    // The old texture goes first, so with no new one the slot ends up empty instead of holding on
    // to a target that is no longer in use.
    material.removeTexture(kSlot);
    if (texture) material.addTexture(kSlot, texture);
}

}  // namespace zarvo::graphics::effect
