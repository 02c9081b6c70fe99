#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/image/Color.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/physics/PhysicsTypes.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::serialization {

/// The largest capacities that PrimitiveData::MakeShape gives a buffer.
inline constexpr std::uint32_t VertexMaxSize = 65535;
inline constexpr std::uint32_t IndexMaxSize = 65535;

/// In radians, after taking one full turn off an angle of 180 degrees or more.
[[nodiscard]] float getArcDegreeToRadian(float degrees);

/// How the meshes of a shape are culled and picked.
struct PickingOption {
    physics::PhysicsModelType modelType = physics::PhysicsModelType::Triangles;
    physics::BVHType bvhType = physics::BVHType::Default;
    physics::BoundType boundType = physics::BoundType::AxisAlignedBox;
};

/// What each mesh of a new shape has room for.
struct MeshOption {
    std::shared_ptr<const graphics::buffer::VertexComponent> layout{};
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t renderableCount = 1;
    graphics::PrimitiveType primitiveType = graphics::PrimitiveType::Triangles;
    std::uint32_t chunkCount = 1;
    PickingOption picking{};
};

/// A textured square of side 1 in the plane z = 0.
struct UnitPlaneOption {
    physics::BoundType boundType = physics::BoundType::Largest;
    Vector2f center{};
    std::shared_ptr<const image::ImageData> image{};
    /// Adds a second renderable that draws the edges as lines.
    bool outline = false;
    std::shared_ptr<const image::ImageData> outlineImage{};
};

/// Two opposite corners of a quad and the texture coordinates that belong to them.
struct SpriteQuad {
    Vector2f min{};
    Vector2f max{};
    Vector2f uvMin{};
    Vector2f uvMax{};
};

/// Builders of simple geometry. Those that take a view or a buffer run on the frame thread. Those
/// that take bytes write at the array's position, and throw if the caller made it too small.
class PrimitiveData {
public:
    using ByteArray = base::container::ByteArray;
    using IIndexBuffer = graphics::buffer::IIndexBuffer;
    using IShape = scene::node::shape::IShape;
    using IVertexBuffer = graphics::buffer::IVertexBuffer;

    /// Marks a gap in an outline: no line but the closing one starts at such a corner.
    static constexpr std::uint32_t kNoCorner = 0xFFFFFFFF;

    /// The buffers are unfilled; their capacities are rounded up to a power of two and then capped.
    [[nodiscard]] static std::shared_ptr<IShape> MakeShape(const view::IRenderView& view,
                                                           std::uint32_t meshCount,
                                                           const MeshOption& option);
    [[nodiscard]] static std::shared_ptr<IShape> MakeEmptyShape();

    /// Draws the source's very buffers and textures, through renderables and chunks of its own.
    [[nodiscard]] static std::shared_ptr<IShape> MakeResourceSharedShape(
        const IShape& source, const PickingOption& picking);

    // The unit plane, in the layouts PT and P4T. Its v runs against y, from 0 to `textureExtent`;
    // six indices make its triangles, and eight more its outline.
    [[nodiscard]] static std::shared_ptr<IShape> MakeXYUnitPlaneShape_PT(
        const view::IRenderView& view, const UnitPlaneOption& option);
    [[nodiscard]] static std::shared_ptr<IShape> MakeXYUnitPlaneShape_P4T2(
        const view::IRenderView& view, const UnitPlaneOption& option);
    static void FillXYUnitPlaneVerticeAndIndices_PT(IVertexBuffer& vertices, IIndexBuffer& indices,
                                                    float textureExtent, const Vector2f& center,
                                                    bool outline);
    static void FillXYUnitPlaneVerticeAndIndices_PT(ByteArray& vertices, ByteArray& indices,
                                                    float textureExtent, const Vector2f& center,
                                                    bool outline);
    static void FillXYUnitPlaneVerticeAndIndices_P4T2(IVertexBuffer& vertices,
                                                      IIndexBuffer& indices, float textureExtent,
                                                      const Vector2f& center, bool outline);
    static void FillXYUnitPlaneVerticeAndIndices_P4T2(ByteArray& vertices, ByteArray& indices,
                                                      float textureExtent, const Vector2f& center,
                                                      bool outline);

    // Flat figures, written from a buffer's start. Each returns its count of vertices or indices.
    static std::uint32_t Write2dVerticesToVertexBufferPT(IVertexBuffer& buffer,
                                                         std::span<const Vector2f> points,
                                                         const Vector2f& uv, float z, bool upload);
    static std::uint32_t Write2dVerticesToVertexBufferPT(IVertexBuffer& buffer,
                                                         std::span<const Vector2f> points,
                                                         std::span<const Vector2f> uvs, float z,
                                                         bool upload);
    static std::uint32_t Write2dTriangleIndicesToIndexBuffer(
        IIndexBuffer& buffer, std::span<const std::array<std::uint32_t, 3>> triangles, bool upload);

    /// The lines of a closed outline; fewer than three corners give none.
    static std::uint32_t Write2dLineIndicesToIndexBuffer(IIndexBuffer& buffer,
                                                         std::span<const std::uint32_t> corners,
                                                         bool upload);

    /// One vertex in the layout P4Cb4.
    static void Write2dVerticesToVertexBufferP4Cb4(ByteArray& bytes, const Vector2f& position,
                                                   const Vector2f& uv, const image::Color& color);

    /// Four vertices in the layout P4N4: `value`, then the corner and its texture coordinate.
    static void FillSpriteQuadVertices(ByteArray& bytes, const Vector4f& value,
                                       const SpriteQuad& quad);

    /// The same with each corner scaled, then rotated, then moved.
    static void FillSpriteTransformQuadVertices(ByteArray& bytes, const Vector4f& value,
                                                const SpriteQuad& quad, const Vector2f& translation,
                                                const Vector2f& scale, const Quaternionf& rotation);

    /// Returns the number of vertices written.
    static std::uint32_t FillSpriteQuadVertices_P4Cb4(ByteArray& bytes, const SpriteQuad& quad,
                                                      const image::Color& color);

    /// Six 16-bit indices per quad. Its two triangles wind oppositely, so draw without culling.
    static void FillSpriteQuadIndices(ByteArray& bytes, std::uint32_t quadCount);
};

}  // namespace zarvo::geometry::serialization
