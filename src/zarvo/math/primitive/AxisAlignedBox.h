#pragma once

#include <array>
#include <memory>

#include "zarvo/math/algebra/Vector.h"

// Boxes start empty, with their corners at the opposite extremes, and are grown with `expand`.
// No constructor sorts the corners, and a box includes its boundary.

namespace zarvo::math::primitive {

/// A box in space whose edges run along the coordinate axes.
template <class T, class V>
struct AxisAlignedBoxT {
    using Vector3 = algebra::Vector3T<T, V>;
    using Corners = std::array<Vector3, 8>;

    Vector3 min = Vector3::Splat(std::numeric_limits<T>::max());
    Vector3 max = Vector3::Splat(std::numeric_limits<T>::lowest());

    constexpr AxisAlignedBoxT() = default;
    constexpr AxisAlignedBoxT(const Vector3& min, const Vector3& max) : min(min), max(max) {}
    constexpr AxisAlignedBoxT(T minX, T minY, T minZ, T maxX, T maxY, T maxZ)
        : min(minX, minY, minZ), max(maxX, maxY, maxZ) {}

    constexpr bool operator==(const AxisAlignedBoxT&) const = default;
    constexpr bool isEmpty() const { return max < min; }

    /// Bits 0, 1 and 2 of a corner's index choose `max` for its x, y and z.
    Corners corners() const;
    std::shared_ptr<Corners> getCorners() const;

    constexpr bool intersect(const AxisAlignedBoxT& o) const {
        return min.x <= o.max.x && min.y <= o.max.y && min.z <= o.max.z &&  //
               max.x >= o.min.x && max.y >= o.min.y && max.z >= o.min.z;
    }
    constexpr bool contains(const AxisAlignedBoxT& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z &&  //
               max.x >= o.max.x && max.y >= o.max.y && max.z >= o.max.z;
    }
    constexpr bool contains(const Vector3& p) const {
        return !(p.x > max.x || p.y > max.y || p.z > max.z ||  //
                 p.x < min.x || p.y < min.y || p.z < min.z);
    }

    constexpr AxisAlignedBoxT& expand(const Vector3& point) {
        max.ceil(point);
        min.floor(point);
        return *this;
    }
    constexpr AxisAlignedBoxT& expand(const AxisAlignedBoxT& o) {
        return o.isEmpty() ? *this : expand(o.min).expand(o.max);
    }

    /// The distance from the origin to the farthest corner: not half the diagonal.
    T getRadius() const;
    std::string toString() const;

    static constexpr const AxisAlignedBoxT& Zero() { return _Zero; }
    /// The empty box.
    static constexpr const AxisAlignedBoxT& Smallest() { return _Smallest; }
    /// The box that holds everything.
    static constexpr const AxisAlignedBoxT& Largest() { return _Largest; }

private:
    static const AxisAlignedBoxT _Zero, _Smallest, _Largest;
};

/// A box in the plane whose edges run along the coordinate axes.
template <class T, class V>
struct AxisAlignedBox2T {
    using Vector2 = algebra::Vector2T<T, V>;
    using Corners = std::array<Vector2, 4>;

    Vector2 min = Vector2::Splat(std::numeric_limits<T>::max());
    Vector2 max = Vector2::Splat(std::numeric_limits<T>::lowest());

    constexpr AxisAlignedBox2T() = default;
    constexpr AxisAlignedBox2T(const Vector2& min, const Vector2& max) : min(min), max(max) {}
    constexpr AxisAlignedBox2T(T minX, T minY, T maxX, T maxY) : min(minX, minY), max(maxX, maxY) {}

    constexpr bool operator==(const AxisAlignedBox2T&) const = default;
    constexpr bool isEmpty() const { return max < min; }
    constexpr Vector2 getCenter() const { return (min + max) * T(0.5); }

    /// Counter-clockwise from `min`, y pointing up.
    constexpr Corners corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
    std::shared_ptr<Corners> getCorners() const;

    constexpr bool intersect(const AxisAlignedBox2T& o) const { return intersect(o.min, o.max); }
    /// Tests against the box with these corners, which may be of either precision.
    template <class U = T>
    constexpr bool intersect(const algebra::Vector2T<U, U>& lower,
                             const algebra::Vector2T<U, U>& upper) const {
        return min.x <= upper.x && min.y <= upper.y && max.x >= lower.x && max.y >= lower.y;
    }
    constexpr bool contains(const AxisAlignedBox2T& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && max.x >= o.max.x && max.y >= o.max.y;
    }
    constexpr bool contains(const Vector2& p) const {
        return !(p.x > max.x || p.y > max.y || p.x < min.x || p.y < min.y);
    }

    constexpr AxisAlignedBox2T& expand(const Vector2& point) {
        max.ceil(point);
        min.floor(point);
        return *this;
    }
    constexpr AxisAlignedBox2T& expand(const AxisAlignedBox2T& o) {
        return o.isEmpty() ? *this : expand(o.min).expand(o.max);
    }

    /// The distance from the origin to the farthest corner: not half the diagonal.
    T getRadius() const;
    std::string toString() const;

    static constexpr const AxisAlignedBox2T& Zero() { return _Zero; }
    /// The empty box.
    static constexpr const AxisAlignedBox2T& Smallest() { return _Smallest; }
    /// The box that holds everything.
    static constexpr const AxisAlignedBox2T& Largest() { return _Largest; }

private:
    static const AxisAlignedBox2T _Zero, _Smallest, _Largest;
};

template <class T, class V>
constexpr AxisAlignedBoxT<T, V> AxisAlignedBoxT<T, V>::_Zero{Vector3(), Vector3()};
template <class T, class V>
constexpr AxisAlignedBoxT<T, V> AxisAlignedBoxT<T, V>::_Smallest{};
template <class T, class V>
constexpr AxisAlignedBoxT<T, V> AxisAlignedBoxT<T, V>::_Largest{
    Vector3::Splat(std::numeric_limits<T>::lowest()),
    Vector3::Splat(std::numeric_limits<T>::max())};

template <class T, class V>
constexpr AxisAlignedBox2T<T, V> AxisAlignedBox2T<T, V>::_Zero{Vector2(), Vector2()};
template <class T, class V>
constexpr AxisAlignedBox2T<T, V> AxisAlignedBox2T<T, V>::_Smallest{};
template <class T, class V>
constexpr AxisAlignedBox2T<T, V> AxisAlignedBox2T<T, V>::_Largest{
    Vector2::Splat(std::numeric_limits<T>::lowest()),
    Vector2::Splat(std::numeric_limits<T>::max())};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const AxisAlignedBoxT<T, V>& box);
template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const AxisAlignedBox2T<T, V>& box);

}  // namespace zarvo::math::primitive
