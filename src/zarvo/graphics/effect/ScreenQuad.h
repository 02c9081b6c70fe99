#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "zarvo/graphics/GraphicsFwd.h"

namespace zarvo::graphics::effect {

/// The part of a view that a screen quad covers.
enum class ScreenLayout : std::uint32_t {
    Full = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8,
};

/// The rectangle that the quad passes of both back ends draw, in clip space. It shows the same part
/// of its texture as it covers of the view.
struct ScreenQuad {
    /// In the "PT" layout.
    struct Vertex {
        float x, y, z, u, v;
    };

    /// Whether the first row of the texture it shows is its bottom, as in OpenGL ES, or its top,
    /// as in Metal's texture targets.
    enum class TextureRows : bool { BottomUp, TopDown };

    /// Throws std::out_of_range for a number that is no layout.
    explicit ScreenQuad(ScreenLayout layout, TextureRows rows = TextureRows::BottomUp);

    [[nodiscard]] std::shared_ptr<renderable::IRenderable> makeRenderable(
        device::IGraphicsDevice& device) const;

    /// Bottom left, bottom right, top right, top left.
    std::array<Vertex, 4> vertices;
};

/// Gives the quad the current texture of the view's target 1, which every resize replaces.
void ShowFirstTextureTarget(const renderable::IRenderable& quad, const IRenderer& view);

}  // namespace zarvo::graphics::effect
