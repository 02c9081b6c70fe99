#pragma once

#include <cstddef>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::buffer {

/// A textured vertex, byte for byte in the layout of `VertexComponentPreset::GetPT`.
template <class T>
struct P3T2VertexT {
    P3T2VertexT() = default;
    P3T2VertexT(const math::algebra::Vector2T<T, T>& position, T z, T u, T v)
        : x(position.x), y(position.y), z(z), u(u), v(v) {}

    T x = 0;
    T y = 0;
    T z = 0;
    T u = 0;
    T v = 0;
};

static_assert(sizeof(P3T2VertexT<float>) == 20 && offsetof(P3T2VertexT<float>, u) == 12);

}  // namespace zarvo::geometry::buffer
