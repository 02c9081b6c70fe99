#pragma once

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Matrix3.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::algebra {

/// A rotation, the identity by default. Nothing normalises it implicitly.
template <class T, class V>
struct QuaternionT {
    using Vector2 = Vector2T<T, V>;
    using Vector3 = Vector3T<T, V>;
    using Matrix3 = Matrix3T<T, V>;
    using EulerAngle = EulerAngleT<T, V>;
    using Box = primitive::AxisAlignedBoxT<T, V>;

    T x = 0;
    T y = 0;
    T z = 0;
    T w = 1;

    constexpr QuaternionT() = default;
    constexpr QuaternionT(T x, T y, T z, T w) : x(x), y(y), z(z), w(w) {}
    explicit QuaternionT(const Matrix3& m) { ToQuaternion(this, m); }
    explicit QuaternionT(const EulerAngle& angles) { ToQuaternion(this, angles); }

    /// Compares components, so q and -q differ although they are one rotation.
    constexpr bool operator==(const QuaternionT& o) const { return _vector() == o._vector(); }

    constexpr T dot(const QuaternionT& o) const { return _vector().dot(o._vector()); }
    constexpr T lengthSquared() const { return dot(*this); }
    T length() const { return std::sqrt(lengthSquared()); }

    QuaternionT& normalize() { return *this = normalizeCopy(); }
    [[nodiscard]] QuaternionT normalizeCopy() const { return *this * (1 / length()); }
    /// Works in place on a mutable quaternion and gives a copy of a constant one.
    constexpr QuaternionT& conjugate() { return *this = {-x, -y, -z, w}; }
    [[nodiscard]] constexpr QuaternionT conjugate() const { return {-x, -y, -z, w}; }
    /// The zero quaternion inverts to the identity.
    QuaternionT& inverse() { return *this = inverseCopy(); }
    [[nodiscard]] QuaternionT inverseCopy() const;

    /// The rotation that applies `o` first and this one after it.
    QuaternionT operator*(const QuaternionT& o) const;
    QuaternionT& operator*=(const QuaternionT& o) { return *this = *this * o; }

    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 axis(x, y, z);
        const Vector3 once = axis.cross(v);
        return v + once * (2 * w) + axis.cross(once) * 2;
    }
    constexpr Vector2 operator*(const Vector2& v) const { return (*this * Vector3(v, 0)).xy(); }
    /// The axis-aligned box around the rotated one.
    Box operator*(const Box& box) const;

    // These work component by component; `/` is not the quaternion quotient.
    constexpr QuaternionT operator*(const T& scalar) const { return _Of(_vector() * scalar); }
    constexpr QuaternionT operator+(const QuaternionT& o) const {
        return _Of(_vector() + o._vector());
    }
    constexpr QuaternionT operator-(const QuaternionT& o) const {
        return _Of(_vector() - o._vector());
    }
    constexpr QuaternionT operator/(const QuaternionT& o) const {
        return _Of(_vector() / o._vector());
    }
    constexpr QuaternionT operator-() const { return _Of(-_vector()); }
    constexpr QuaternionT& operator+=(const QuaternionT& o) { return *this = *this + o; }
    constexpr QuaternionT& operator-=(const QuaternionT& o) { return *this = *this - o; }
    constexpr QuaternionT& operator/=(const QuaternionT& o) { return *this = *this / o; }

    constexpr Vector3 getAxisX() const {
        return {1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)};
    }
    constexpr Vector3 getAxisY() const {
        return {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)};
    }
    constexpr Vector3 getAxisZ() const {
        return {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)};
    }

    Matrix3 toMatrix3() const { return Matrix3(*this); }
    EulerAngle toEulerAngle() const { return EulerAngle(*this); }

    static void ToQuaternion(QuaternionT* result, const Matrix3& m);
    static void ToQuaternion(QuaternionT* result, const EulerAngle& angles);
    /// The rotation that takes +z to the unit vector `direction`, with +y leaning to `up`.
    static void LookAt(QuaternionT* result, const Vector3& direction, const Vector3& up);
    /// The shortest rotation from one unit vector to another.
    static void GetOrientationBetweenVectors(QuaternionT* result, const Vector3& from,
                                             const Vector3& to);
    /// Turns from `a` (t = 0) to `b` (t = 1) at constant speed; `t` is not clamped.
    static void Slerp(QuaternionT* result, const QuaternionT& a, const QuaternionT& b, T t,
                      bool shortestPath);

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    static constexpr const QuaternionT& Identity() { return _Identity; }
    static constexpr const QuaternionT& Zero() { return _Zero; }

private:
    constexpr Vector4T<T, V> _vector() const { return {x, y, z, w}; }
    static constexpr QuaternionT _Of(const Vector4T<T, V>& v) { return {v.x, v.y, v.z, v.w}; }

    static const QuaternionT _Identity, _Zero;
};

template <class T, class V>
constexpr QuaternionT<T, V> QuaternionT<T, V>::_Identity{};
template <class T, class V>
constexpr QuaternionT<T, V> QuaternionT<T, V>::_Zero{0, 0, 0, 0};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const QuaternionT<T, V>& q);

}  // namespace zarvo::math::algebra
