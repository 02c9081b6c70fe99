#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "zarvo/geometry/buffer/FixedPoint.h"
#include "zarvo/geometry/line/processing/LineCodes.h"
#include "zarvo/graphics/renderable/ShaderFeatures.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::buffer {

/// The vertex of distance-field lines and of polygon fills, byte for byte in the layout of
/// `VertexComponentPreset::GetDFVertex`. It sits on a point of the line, and the shader pushes it
/// out along its normal, so one mesh serves every zoom.
template <class T>
struct DFVertexT {
    using Vector2 = math::algebra::Vector2T<T, T>;
    using Vector4 = math::algebra::Vector4T<T, T>;

    struct Flags {
        line::processing::LineType lineType{};
        line::processing::DashType dashType{};
        line::processing::YDir ySide{};
        line::processing::XDir xSide{};
    };

    DFVertexT() = default;

    /// `uv` and `normal` come multiplied by `kFixedPointOne`.
    DFVertexT(const Vector2& position, T distance, T width, const Vector2& uv, T lengthFactor,
              const Vector2& normal, line::processing::LineType lineType,
              line::processing::DashType dashType, line::processing::YDir ySide,
              line::processing::XDir xSide, line::processing::CapType cap)
        : a_position(position.x, position.y, 0, 0),
          a_normal(truncateToShorts(normal)),
          a_uv(truncateToShorts(uv)),
          a_line(lengthFactor, distance, width, static_cast<T>(cap)),
          a_flag{lineType, dashType, ySide, xSide} {}

    Vector4 a_position;
    /// The direction of the push, in fixed point; zero for a vertex that stays on its point.
    Vector2s a_normal;
    /// The style's texel in the palette, in fixed point.
    Vector2s a_uv;
    /// The length of the push in half widths, the distance along the line, the width, the cap.
    Vector4 a_line;
    Flags a_flag;
};

static_assert(sizeof(DFVertexT<float>) == 44 && offsetof(DFVertexT<float>, a_normal) == 16 &&
              offsetof(DFVertexT<float>, a_uv) == 20 && offsetof(DFVertexT<float>, a_line) == 24 &&
              offsetof(DFVertexT<float>, a_flag) == 40);

/// What drawing the vertices, packed as `DFVertexT<float>`, needs of the vector shaders: dashes
/// where any of them lies on a dashed line. A trailing partial vertex is not read.
[[nodiscard]] inline graphics::renderable::ShaderFeatures shaderFeaturesOfDFVertices(
    std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kStride = sizeof(DFVertexT<float>);
    constexpr std::size_t kDash =
        offsetof(DFVertexT<float>, a_flag) + offsetof(DFVertexT<float>::Flags, dashType);
    graphics::renderable::ShaderFeatures features = 0;
    for (std::size_t at = 0; at + kStride <= bytes.size(); at += kStride) {
        line::processing::DashType dash{};
        std::memcpy(&dash, bytes.data() + at + kDash, sizeof dash);
        if (dash != line::processing::DashType::Solid) {
            features |= graphics::renderable::kDashes;
            break;
        }
    }
    return features;
}

}  // namespace zarvo::geometry::buffer
