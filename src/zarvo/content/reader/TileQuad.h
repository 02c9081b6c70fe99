#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// A square about the origin, whose two buffers serve every tile that a reader covers with it.
/// Engine thread only.
struct TileQuad {
    static constexpr std::uint32_t kCornerCount = 4;
    /// The corners run counter-clockwise from the south-west.
    static constexpr std::array<std::uint16_t, 6> kIndices{0, 2, 3, 0, 1, 2};

    /// The buffers are unfilled.
    TileQuad(graphics::device::IGraphicsDevice& device,
             const std::shared_ptr<const graphics::buffer::VertexComponent>& layout, float side);

    /// A pickable shape of one mesh with one renderable.
    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> makeShape(
        const std::shared_ptr<graphics::texture::ITexture>& texture) const;

    /// Moves and scales such a shape to cover the tile.
    void place(scene::node::shape::IShape& shape, const view::IRenderView& view,
               const scene::TileKey& key) const;

    std::shared_ptr<graphics::buffer::IVertexBuffer> vertices;
    std::shared_ptr<graphics::buffer::IIndexBuffer> indices;
    float side;
};

}  // namespace zarvo::content::reader
