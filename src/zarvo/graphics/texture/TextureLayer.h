#pragma once

#include <cstddef>
#include <cstdint>

namespace zarvo::graphics::texture {

/// A texture slot of a material or pass. The number is also that of the slot's effect parameter
/// and of its texture unit.
enum class TextureLayer : std::int32_t {
    /// Can be stored, but is never bound.
    Invalid = -1,
    Screen = 0,
    Decal = 1,
    DepthTexture = 2,
    Diffuse = 3,
    Diffuse2 = 4,
    Diffuse3 = 5,
    Diffuse4 = 6,
};

inline constexpr std::size_t kTextureLayerCount = 7;

}  // namespace zarvo::graphics::texture
