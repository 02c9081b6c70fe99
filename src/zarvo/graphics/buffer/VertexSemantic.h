#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zarvo::graphics::buffer {

/// What a vertex attribute means. The number is also the attribute's location in every program.
enum class VertexSemantic : std::uint32_t {
    Position = 0,
    Normal = 1,
    UV = 2,
    UV2 = 3,
    Line = 4,
    Pattern = 5,
    Binormal = 6,
    Color = 7,
    PositionShort = 8,
    NormalByte = 9,
    NormalShort = 10,
    UVShort = 11,
    UVByte = 12,
    LineShort = 13,
    ColorByte = 14,
    Flag = 15,
    /// Marks an attribute that a layout lacks.
    None = 16,
};

inline constexpr std::size_t kVertexSemanticCount = static_cast<std::size_t>(VertexSemantic::None);

/// The name that shaders use, such as "a_position"; empty for `None`.
[[nodiscard]] std::string_view VertexSemanticToString(VertexSemantic semantic);
[[nodiscard]] std::optional<VertexSemantic> StringToVertexSemantic(std::string_view name);

}  // namespace zarvo::graphics::buffer
