#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::algebra {

/// A rotation as three angles. By default it is Ry(yaw) * Rx(pitch) * Rz(roll).
///
/// In the name of an order, Yaw stands for the y axis, Pitch for x and Roll for z, and the fields
/// hold the angles by position: in RollPitchYaw, `yaw` is the angle about z and `roll` that about
/// y.
template <class T, class V>
struct EulerAngleT {
    using Component = T;
    using Matrix3 = Matrix3T<T, V>;
    using Quaternion = QuaternionT<T, V>;

    T yaw = 0;
    T pitch = 0;
    T roll = 0;

    constexpr EulerAngleT() = default;
    constexpr EulerAngleT(T yaw, T pitch, T roll) : yaw(yaw), pitch(pitch), roll(roll) {}
    explicit EulerAngleT(const Matrix3& m) { ToEulerAngle(this, m); }
    explicit EulerAngleT(const Quaternion& q) { ToEulerAngle(this, q); }

    constexpr bool operator==(const EulerAngleT& o) const {
        return nearlyEqual(yaw, o.yaw) && nearlyEqual(pitch, o.pitch) && nearlyEqual(roll, o.roll);
    }

    Quaternion toQuaternion() const;
    Matrix3 toMatrix3() const;
    Matrix3 toMatrix3YawPitchRoll() const;
    Matrix3 toMatrix3PitchYawRoll() const;
    Matrix3 toMatrix3PitchRollYaw() const;
    Matrix3 toMatrix3YawRollPitch() const;
    Matrix3 toMatrix3RollPitchYaw() const;
    Matrix3 toMatrix3RollYawPitch() const;

    /// Takes a rotation apart. Where the middle angle is a quarter turn the other two axes
    /// coincide; `yaw` then takes their whole turn and `roll` is 0.
    static void ToEulerAngle(EulerAngleT* result, const Matrix3& m);
    static void ToEulerAngle(EulerAngleT* result, const Quaternion& q);
    static void ToEulerAngleYawPitchRoll(EulerAngleT* result, const Matrix3& m);
    static void ToEulerAnglePitchYawRoll(EulerAngleT* result, const Matrix3& m);
    static void ToEulerAnglePitchRollYaw(EulerAngleT* result, const Matrix3& m);
    static void ToEulerAngleYawRollPitch(EulerAngleT* result, const Matrix3& m);
    static void ToEulerAngleRollPitchYaw(EulerAngleT* result, const Matrix3& m);
    static void ToEulerAngleRollYawPitch(EulerAngleT* result, const Matrix3& m);

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    static constexpr EulerAngleT Splat(T value) { return {value, value, value}; }
    static constexpr EulerAngleT Zip(const EulerAngleT& a, const EulerAngleT& b, auto combine) {
        return {combine(a.yaw, b.yaw), combine(a.pitch, b.pitch), combine(a.roll, b.roll)};
    }

    static constexpr const EulerAngleT& Zero() { return _Zero; }

private:
    static const EulerAngleT _Zero;
};

template <class T, class V>
constexpr EulerAngleT<T, V> EulerAngleT<T, V>::_Zero{};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const EulerAngleT<T, V>& angles);

}  // namespace zarvo::math::algebra
