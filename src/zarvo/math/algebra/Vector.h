#pragma once

#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <type_traits>

#include "zarvo/math/Forward.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/math/algebra/Componentwise.h"

// Vectors of double, float, short and char. For all of them `==` allows `kTolerance` on each
// component, `<` holds only when it holds for every component (so it is no order to sort by), and
// integer results wrap to the component type.

namespace zarvo::math::algebra {

namespace detail {

/// The type in which sums of products of T do not overflow.
template <class T>
using Wide = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;

/// A real number as a component: for an integer type it is truncated toward zero, then wrapped.
template <class T, class Real>
constexpr T toComponent(Real value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(saturatingCast<std::int32_t>(value));
    } else {
        return static_cast<T>(value);
    }
}

[[noreturn]] void throwIndexOutOfRange();

}  // namespace detail

/// A point or direction in the plane. Lengths and angles are of the real type V.
template <class T, class V>
struct Vector2T {
    using Component = T;
    using RealVector = Vector2T<V, V>;

    T x = 0;
    T y = 0;

    constexpr Vector2T() = default;
    constexpr Vector2T(T x, T y) : x(x), y(y) {}

    constexpr bool operator==(const Vector2T& o) const { return equal(o, kTolerance<T>); }
    constexpr bool operator<(const Vector2T& o) const { return x < o.x && y < o.y; }
    constexpr bool equal(const Vector2T& o, T tolerance) const {
        return nearlyEqual(x, o.x, tolerance) && nearlyEqual(y, o.y, tolerance);
    }

    constexpr V dot(const Vector2T& o) const { return V(Wide(x) * o.x + Wide(y) * o.y); }
    /// The signed area of the parallelogram that the two span.
    constexpr T cross(const Vector2T& o) const { return T(Wide(x) * o.y - Wide(y) * o.x); }
    /// The vector turned a quarter clockwise, y pointing up.
    [[nodiscard]] constexpr Vector2T cross() const { return {y, T(-x)}; }

    constexpr T lengthSquared() const { return T(Wide(x) * x + Wide(y) * y); }
    V length() const { return std::sqrt(V(lengthSquared())); }
    constexpr T distanceSquared(const Vector2T& o) const { return (o - *this).lengthSquared(); }
    V distance(const Vector2T& o) const { return (o - *this).length(); }

    /// Scales to length 1 and returns the former length. A vector no longer than the tolerance
    /// stays as it is and gives 0.
    V normalize() {
        const V former = length();
        if (former <= kTolerance<V>) return 0;
        const V scale = 1 / former;
        *this = {detail::toComponent<T>(x * scale), detail::toComponent<T>(y * scale)};
        return former;
    }
    [[nodiscard]] RealVector normalizedCopy() const {
        RealVector copy(x, y);
        copy.normalize();
        return copy;
    }

    /// Raises each component to at least the other's.
    constexpr void ceil(const Vector2T& o) {
        *this = Zip(*this, o, [](T own, T other) { return other < own ? own : other; });
    }
    /// Lowers each component to at most the other's.
    constexpr void floor(const Vector2T& o) {
        *this = Zip(*this, o, [](T own, T other) { return own < other ? own : other; });
    }

    /// A copy turned counter-clockwise, y pointing up.
    [[nodiscard]] RealVector rotate(const T& angle) const;
    /// Half the way to `o`, as an offset from this point: not the mean of the two.
    [[nodiscard]] constexpr RealVector midPoint(const Vector2T& o) const {
        return RealVector(V(o.x) - V(x), V(o.y) - V(y)) * V(0.5);
    }

    /// (1 - dot) * pi: a linear measure of how far two unit vectors are apart, not their angle.
    V getRadian(const Vector2T& o) const;
    /// The heading of a unit vector in [-pi, pi]: 0 along +y, positive towards +x.
    V getRadian() const;
    /// The counter-clockwise angle from `a` to `b`. It is not wrapped, so it lies in [-2 pi, 2 pi].
    static V getSignedAngle(const Vector2T& a, const Vector2T& b);

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    static constexpr Vector2T Splat(T value) { return {value, value}; }
    static constexpr Vector2T Zip(const Vector2T& a, const Vector2T& b, auto combine) {
        return {combine(a.x, b.x), combine(a.y, b.y)};
    }

    static constexpr const Vector2T& Zero() { return _Zero; }
    static constexpr const Vector2T& UnitX() { return _UnitX; }
    static constexpr const Vector2T& UnitY() { return _UnitY; }
    static constexpr const Vector2T& NegativeUnitX() { return _NegativeUnitX; }
    static constexpr const Vector2T& NegativeUnitY() { return _NegativeUnitY; }
    static constexpr const Vector2T& UnitScale() { return _UnitScale; }
    static constexpr const Vector2T& NegativeUnitScale() { return _NegativeUnitScale; }
    static constexpr const Vector2T& Largest() { return _Largest; }
    static constexpr const Vector2T& Smallest() { return _Smallest; }

private:
    using Wide = detail::Wide<T>;

    static const Vector2T _Zero, _UnitX, _UnitY, _NegativeUnitX, _NegativeUnitY, _UnitScale,
        _NegativeUnitScale, _Largest, _Smallest;
};

/// A point or direction in space. Every result is of the component type T.
template <class T, class V>
struct Vector3T {
    using Component = T;

    T x = 0;
    T y = 0;
    T z = 0;

    constexpr Vector3T() = default;
    constexpr Vector3T(T x, T y, T z) : x(x), y(y), z(z) {}
    constexpr Vector3T(const Vector2T<T, V>& xy, T z) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vector2T<T, V> xy() const { return {x, y}; }

    /// Throws `std::runtime_error` for an index other than 0, 1 or 2.
    constexpr T& operator[](int index) { return _At(*this, index); }
    constexpr const T& operator[](int index) const { return _At(*this, index); }

    constexpr bool operator==(const Vector3T& o) const {
        return nearlyEqual(x, o.x) && nearlyEqual(y, o.y) && nearlyEqual(z, o.z);
    }
    constexpr bool operator<(const Vector3T& o) const { return x < o.x && y < o.y && z < o.z; }

    constexpr T dot(const Vector3T& o) const {
        return T(Wide(x) * o.x + Wide(y) * o.y + Wide(z) * o.z);
    }
    [[nodiscard]] constexpr Vector3T cross(const Vector3T& o) const {
        return {T(y * o.z - z * o.y), T(z * o.x - x * o.z), T(x * o.y - y * o.x)};
    }

    constexpr T lengthSquared() const { return dot(*this); }
    T length() const { return detail::toComponent<T>(std::sqrt(V(lengthSquared()))); }
    constexpr T distanceSquared(const Vector3T& o) const { return (o - *this).lengthSquared(); }
    T distance(const Vector3T& o) const { return (o - *this).length(); }

    /// Scales to length 1 and returns the former length. A vector no longer than the tolerance
    /// stays as it is and gives 0.
    T normalize() {
        const T former = length();
        if (former <= kTolerance<T>) return 0;
        *this *= T(1 / former);
        return former;
    }
    [[nodiscard]] Vector3T normalizedCopy() const {
        Vector3T copy = *this;
        copy.normalize();
        return copy;
    }

    /// Raises each component to at least the other's.
    constexpr void ceil(const Vector3T& o) {
        *this = Zip(*this, o, [](T own, T other) { return other < own ? own : other; });
    }
    /// Lowers each component to at most the other's.
    constexpr void floor(const Vector3T& o) {
        *this = Zip(*this, o, [](T own, T other) { return own < other ? own : other; });
    }

    /// Some unit vector at right angles to this one; zero for the zero vector.
    [[nodiscard]] Vector3T prependicular() const;
    /// The angle between the two in [0, pi]; pi / 2 when either is zero.
    T radianBetween(const Vector3T& o) const;
    /// The unit vector along the part of `up` that is perpendicular to the line through `a` and
    /// `b`; zero when `up` runs along that line.
    static void MakeUpDirection(Vector3T* result, const Vector3T& a, const Vector3T& b,
                                const Vector3T& up);

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    static constexpr Vector3T Splat(T value) { return {value, value, value}; }
    static constexpr Vector3T Zip(const Vector3T& a, const Vector3T& b, auto combine) {
        return {combine(a.x, b.x), combine(a.y, b.y), combine(a.z, b.z)};
    }

    static constexpr const Vector3T& Zero() { return _Zero; }
    static constexpr const Vector3T& UnitX() { return _UnitX; }
    static constexpr const Vector3T& UnitY() { return _UnitY; }
    static constexpr const Vector3T& UnitZ() { return _UnitZ; }
    static constexpr const Vector3T& NegativeUnitX() { return _NegativeUnitX; }
    static constexpr const Vector3T& NegativeUnitY() { return _NegativeUnitY; }
    static constexpr const Vector3T& NegativeUnitZ() { return _NegativeUnitZ; }
    static constexpr const Vector3T& UnitScale() { return _UnitScale; }
    static constexpr const Vector3T& NegativeUnitScale() { return _NegativeUnitScale; }
    static constexpr const Vector3T& Largest() { return _Largest; }
    static constexpr const Vector3T& Smallest() { return _Smallest; }

private:
    using Wide = detail::Wide<T>;

    static constexpr auto& _At(auto& vector, int index) {
        switch (index) {
            case 0: return vector.x;
            case 1: return vector.y;
            case 2: return vector.z;
            default: detail::throwIndexOutOfRange();
        }
    }

    static const Vector3T _Zero, _UnitX, _UnitY, _UnitZ, _NegativeUnitX, _NegativeUnitY,
        _NegativeUnitZ, _UnitScale, _NegativeUnitScale, _Largest, _Smallest;
};

/// A homogeneous point, a colour or any other four components.
template <class T, class V>
struct Vector4T {
    using Component = T;

    T x = 0;
    T y = 0;
    T z = 0;
    T w = 0;

    constexpr Vector4T() = default;
    constexpr Vector4T(T x, T y, T z, T w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4T(const Vector3T<T, V>& xyz, T w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    constexpr Vector3T<T, V> xyz() const { return {x, y, z}; }

    constexpr bool operator==(const Vector4T& o) const {
        return xyz() == o.xyz() && nearlyEqual(w, o.w);
    }
    constexpr bool operator<(const Vector4T& o) const { return xyz() < o.xyz() && w < o.w; }

    constexpr T dot(const Vector4T& o) const { return T(xyz().dot(o.xyz()) + w * o.w); }

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    static constexpr Vector4T Splat(T value) { return {value, value, value, value}; }
    static constexpr Vector4T Zip(const Vector4T& a, const Vector4T& b, auto combine) {
        return {combine(a.x, b.x), combine(a.y, b.y), combine(a.z, b.z), combine(a.w, b.w)};
    }

    static constexpr const Vector4T& Zero() { return _Zero; }
    static constexpr const Vector4T& UnitScale() { return _UnitScale; }

private:
    static const Vector4T _Zero, _UnitScale;
};

// clang-format off
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_Zero{};
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_UnitX{1, 0};
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_UnitY{0, 1};
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_NegativeUnitX{-1, 0};
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_NegativeUnitY{0, -1};
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_UnitScale = Splat(1);
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_NegativeUnitScale = Splat(-1);
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_Largest = Splat(std::numeric_limits<T>::max());
template <class T, class V> constexpr Vector2T<T, V> Vector2T<T, V>::_Smallest = Splat(std::numeric_limits<T>::lowest());

template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_Zero{};
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_UnitX{1, 0, 0};
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_UnitY{0, 1, 0};
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_UnitZ{0, 0, 1};
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_NegativeUnitX{-1, 0, 0};
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_NegativeUnitY{0, -1, 0};
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_NegativeUnitZ{0, 0, -1};
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_UnitScale = Splat(1);
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_NegativeUnitScale = Splat(-1);
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_Largest = Splat(std::numeric_limits<T>::max());
template <class T, class V> constexpr Vector3T<T, V> Vector3T<T, V>::_Smallest = Splat(std::numeric_limits<T>::lowest());

template <class T, class V> constexpr Vector4T<T, V> Vector4T<T, V>::_Zero{};
template <class T, class V> constexpr Vector4T<T, V> Vector4T<T, V>::_UnitScale = Splat(1);

template <class T, class V> constexpr Vector2d ToVector2(const Vector2T<T, V>& v) { return Vector2d(v.x, v.y); }
template <class T, class V> constexpr Vector3d ToVector3(const Vector3T<T, V>& v) { return Vector3d(v.x, v.y, v.z); }
template <class T, class V> constexpr Vector4d ToVector4(const Vector4T<T, V>& v) { return Vector4d(v.x, v.y, v.z, v.w); }
template <class T, class V> constexpr Vector2f ToVector2f(const Vector2T<T, V>& v) { return Vector2f(v.x, v.y); }
template <class T, class V> constexpr Vector3f ToVector3f(const Vector3T<T, V>& v) { return Vector3f(v.x, v.y, v.z); }
template <class T, class V> constexpr Vector4f ToVector4f(const Vector4T<T, V>& v) { return Vector4f(v.x, v.y, v.z, v.w); }
// clang-format on

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Vector2T<T, V>& v);
template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Vector3T<T, V>& v);
template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Vector4T<T, V>& v);

}  // namespace zarvo::math::algebra
