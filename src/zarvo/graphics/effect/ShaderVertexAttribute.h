#pragma once

#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"

namespace zarvo::graphics::effect {

/// A vertex attribute that an OpenGL ES program reads.
struct ShaderVertexAttribute {
    buffer::VertexSemantic semantic = buffer::VertexSemantic::None;
    UniformDataType dataType = UniformDataType::Unknown;
    int location = -1;
};

}  // namespace zarvo::graphics::effect
