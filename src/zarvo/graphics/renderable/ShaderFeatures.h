#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarvo::graphics::renderable {

/// What a draw may ask of its shaders beyond their plainest form, as bits. An effect can have
/// variants of its shaders that leave some of these out; a draw that needs none of what a variant
/// leaves out is drawn with it, and looks the same, for less work per vertex and pixel.
using ShaderFeatures = std::uint32_t;

/// Lines with a dash pattern.
inline constexpr ShaderFeatures kDashes = 1U << 0;

/// What a draw needs unless it says otherwise: everything, so that it gets the full shaders.
inline constexpr ShaderFeatures kAllShaderFeatures = ~ShaderFeatures{0};

/// The feature of that name in an effect file ("dashes"), if there is one.
[[nodiscard]] constexpr std::optional<ShaderFeatures> shaderFeatureNamed(std::string_view name) {
    if (name == "dashes") return kDashes;
    return std::nullopt;
}

}  // namespace zarvo::graphics::renderable
