#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/renderable/IRenderable.h"

namespace zarvo::test {

template <typename T>
[[nodiscard]] std::shared_ptr<base::container::ByteArray> bytesOf(std::initializer_list<T> values) {
    return base::container::ByteArray::CopyOf(
        {reinterpret_cast<const std::uint8_t*>(values.begin()), values.size() * sizeof(T)});
}

/// A rectangle in the plane of `z`, with y up. The default covers clip space.
struct Quad {
    float left = -1;
    float bottom = -1;
    float right = 1;
    float top = 1;
    float z = 0;
};

/// Two counter-clockwise triangles of layout "PT", which show a texture's first row at the top.
[[nodiscard]] std::shared_ptr<graphics::renderable::IRenderable> makeQuad(
    graphics::device::IGraphicsDevice& device, const Quad& quad = {},
    const Matrix4d& model = Matrix4d::Identity());

}  // namespace zarvo::test
