#pragma once

#include <cstdint>

#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::graphics::texture {

/// The texture unit that a sampler uniform of an OpenGL ES program reads.
struct Sampler {
    TextureTargetType target = TextureTargetType::None;
    std::uint32_t unit = 0;
    std::uint32_t location = 0;
};

}  // namespace zarvo::graphics::texture
