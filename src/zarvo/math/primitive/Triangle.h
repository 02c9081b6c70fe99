#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::primitive {

/// Three points in space.
template <class T, class V>
struct TriangleT {
    using Vector3 = algebra::Vector3T<T, V>;

    Vector3 vertexA;
    Vector3 vertexB;
    Vector3 vertexC;

    constexpr TriangleT() = default;
    constexpr TriangleT(Vector3 a, Vector3 b, Vector3 c) : vertexA(a), vertexB(b), vertexC(c) {}

    constexpr bool operator==(const TriangleT&) const = default;

    /// Points to the side from which the vertices run counter-clockwise; its length is twice the
    /// area.
    constexpr Vector3 normal() const { return (vertexB - vertexA).cross(vertexC - vertexA); }

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;
};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const TriangleT<T, V>& triangle);

}  // namespace zarvo::math::primitive
