/*
 * Describes a box by a local centre and half size plus a rotation and a move, from which the world
 * centre and then the corners are worked out on each call.
 */
#pragma once

#include <array>
#include <memory>

#include "zarvo/math/algebra/Quaternion.h"

namespace zarvo::math::primitive {

/// The box `center` +- `halfSize`, turned about the origin by `orientation` and then moved by
/// `position`.
template <class T, class V>
struct OrientedBoxT {
    using Vector3 = algebra::Vector3T<T, V>;
    using Corners = std::array<Vector3, 8>;

    Vector3 center;
    Vector3 position;
    algebra::QuaternionT<T, V> orientation;
    Vector3 halfSize = {1, 1, 1};

    constexpr OrientedBoxT() = default;
    OrientedBoxT(const Vector3& center, const Vector3& position,
                 const algebra::Matrix3T<T, V>& rotation, const Vector3& halfSize)
        : center(center), position(position), orientation(rotation), halfSize(halfSize) {}

    constexpr bool operator==(const OrientedBoxT&) const = default;
    // Less only when both the centre and the half size are less; position and orientation take no
    // part.
    constexpr bool operator<(const OrientedBoxT& o) const {
        return center < o.center && halfSize < o.halfSize;
    }

    // The centre is turned too, so an off-origin box swings round: center (1, 0, 0), a quarter
    // turn about +z and position (5, 0, 0) give (5, 1, 0).
    constexpr Vector3 getWorldCenter() const { return orientation * center + position; }
    /// The four corners of the +z face, then those of the -z face; x alternates fastest.
    Corners corners() const;
    std::shared_ptr<Corners> getCorners() const;

    static constexpr const OrientedBoxT& Zero() { return _Zero; }
    static constexpr const OrientedBoxT& Largest() { return _Largest; }
    static constexpr const OrientedBoxT& Smallest() { return _Smallest; }

private:
    // The other two vectors copy center, which is declared before them and so is already set.
    constexpr explicit OrientedBoxT(T all)
        : center(Vector3::Splat(all)), position(center), halfSize(center) {}

    static const OrientedBoxT _Zero, _Largest, _Smallest;
};

template <class T, class V>
constexpr OrientedBoxT<T, V> OrientedBoxT<T, V>::_Zero{0};
template <class T, class V>
constexpr OrientedBoxT<T, V> OrientedBoxT<T, V>::_Largest{std::numeric_limits<T>::max()};
template <class T, class V>
constexpr OrientedBoxT<T, V> OrientedBoxT<T, V>::_Smallest{std::numeric_limits<T>::lowest()};

}  // namespace zarvo::math::primitive
