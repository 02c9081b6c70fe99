/*
 * Translates between vertex semantics and the attribute names in shaders through one table, which
 * is indexed one way and searched the other.
 */
#include "zarvo/graphics/buffer/VertexSemantic.h"

#include <algorithm>
#include <array>

namespace zarvo::graphics::buffer {
namespace {

// The order must follow the enumeration, because an entry's index is the semantic's number:
// "a_uv_s" at index 11 is `UVShort`.
constexpr std::array<std::string_view, kVertexSemanticCount> kNames{
    "a_position", "a_normal", "a_uv",         "a_uv2",      "a_line",     "a_pattern",
    "a_binormal", "a_color",  "a_position_s", "a_normal_b", "a_normal_s", "a_uv_s",
    "a_uv_b",     "a_line_s", "a_color_b",    "a_flag",
};

}  // namespace

std::string_view VertexSemanticToString(VertexSemantic semantic) {
    const auto index = static_cast<std::size_t>(semantic);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<VertexSemantic> StringToVertexSemantic(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<VertexSemantic>(found - kNames.begin());
}

}  // namespace zarvo::graphics::buffer
