/*
 * Converts Euler angles to rotation matrices and back in six axis orders, for double and float.
 * Each public conversion names an order and hands its axes to compose or decompose. The fields go
 * by position: yaw turns about the first axis, pitch about the second and roll about the third,
 * whichever axes those are. A matrix must therefore be taken apart in the order that built it.
 */
#include "zarvo/math/algebra/EulerAngle.h"

#include "zarvo/math/TextForm.h"
#include "zarvo/math/algebra/Matrix3.h"
#include "zarvo/math/algebra/Quaternion.h"

namespace zarvo::math::algebra {
namespace {

enum Axis { X, Y, Z };

/// The right-handed rotation about one coordinate axis.
template <Axis axis, class T, class V>
Matrix3T<T, V> turnAbout(T angle) {
    // These are the two axes that follow in the cycle x, y, z. For Y they are Z and X, which puts
    // the sine at m(X, Z) and its negative at m(Z, X).
    constexpr int from = (axis + 1) % 3;
    constexpr int to = (axis + 2) % 3;
    Matrix3T<T, V> m = Matrix3T<T, V>::Identity();
    m(from, from) = m(to, to) = std::cos(angle);
    m(to, from) = std::sin(angle);
    m(from, to) = -m(to, from);
    return m;
}

template <Axis first, Axis second, Axis third, class T, class V>
Matrix3T<T, V> compose(const EulerAngleT<T, V>& angles) {
    // Vectors are columns, so the rightmost factor, roll, acts first.
    return turnAbout<first, T, V>(angles.yaw) * turnAbout<second, T, V>(angles.pitch) *
           turnAbout<third, T, V>(angles.roll);
}

template <Axis first, Axis second, Axis third, class T, class V>
EulerAngleT<T, V> decompose(const Matrix3T<T, V>& m) {
    // The orders that run against x, y, z mirror those that run with it.
    constexpr T sign = second == (first + 1) % 3 ? 1 : -1;
    // Any nearer to a pole, the elements that give the outer angles are only rounding noise.
    constexpr T kPole = 1 - 8 * std::numeric_limits<T>::epsilon();

    // This element of the product is the middle angle's sine, up to sign. That holds only for a
    // matrix without scale.
    const T sine = sign * m(first, third);
    // Rounding can carry the sine past 1, where the arc sine would be NaN. A NaN element takes
    // this branch too and keeps its NaN pitch.
    if (!(std::abs(sine) < kPole)) {
        // Only the sum or difference of the outer angles is defined here, so yaw takes it all and
        // roll is 0. In the Y, X, Z order, 30, 90 and 10 degrees come back as 20, 90 and 0, the
        // same rotation.
        const T pitch = std::isnan(sine) ? sine : std::copysign(T(PI_OVER_2), sine);
        return {std::atan2(sign * m(third, second), m(second, second)), pitch, 0};
    }
    // The cosine of the middle angle is a positive factor of both arguments of each arc tangent
    // and cancels.
    return {std::atan2(-sign * m(second, third), m(third, third)), std::asin(sine),
            std::atan2(-sign * m(first, second), m(first, first))};
}

}  // namespace

template <class T, class V>
auto EulerAngleT<T, V>::toQuaternion() const -> Quaternion {
    return Quaternion(*this);
}

// Y, X, Z is the default order, shared with both ToEulerAngle overloads, so the three must change
// together.
template <class T, class V>
auto EulerAngleT<T, V>::toMatrix3() const -> Matrix3 {
    return toMatrix3YawPitchRoll();
}

template <class T, class V>
auto EulerAngleT<T, V>::toMatrix3YawPitchRoll() const -> Matrix3 {
    return compose<Y, X, Z>(*this);
}

template <class T, class V>
auto EulerAngleT<T, V>::toMatrix3PitchYawRoll() const -> Matrix3 {
    return compose<X, Y, Z>(*this);
}

template <class T, class V>
auto EulerAngleT<T, V>::toMatrix3PitchRollYaw() const -> Matrix3 {
    return compose<X, Z, Y>(*this);
}

template <class T, class V>
auto EulerAngleT<T, V>::toMatrix3YawRollPitch() const -> Matrix3 {
    return compose<Y, Z, X>(*this);
}

template <class T, class V>
auto EulerAngleT<T, V>::toMatrix3RollPitchYaw() const -> Matrix3 {
    return compose<Z, X, Y>(*this);
}

template <class T, class V>
auto EulerAngleT<T, V>::toMatrix3RollYawPitch() const -> Matrix3 {
    return compose<Z, Y, X>(*this);
}

template <class T, class V>
void EulerAngleT<T, V>::ToEulerAngle(EulerAngleT* result, const Matrix3& m) {
    ToEulerAngleYawPitchRoll(result, m);
}

// Goes through a matrix, so the poles get the same treatment.
template <class T, class V>
void EulerAngleT<T, V>::ToEulerAngle(EulerAngleT* result, const Quaternion& q) {
    ToEulerAngleYawPitchRoll(result, Matrix3(q));
}

template <class T, class V>
void EulerAngleT<T, V>::ToEulerAngleYawPitchRoll(EulerAngleT* result, const Matrix3& m) {
    *result = decompose<Y, X, Z>(m);
}

template <class T, class V>
void EulerAngleT<T, V>::ToEulerAnglePitchYawRoll(EulerAngleT* result, const Matrix3& m) {
    *result = decompose<X, Y, Z>(m);
}

template <class T, class V>
void EulerAngleT<T, V>::ToEulerAnglePitchRollYaw(EulerAngleT* result, const Matrix3& m) {
    *result = decompose<X, Z, Y>(m);
}

template <class T, class V>
void EulerAngleT<T, V>::ToEulerAngleYawRollPitch(EulerAngleT* result, const Matrix3& m) {
    *result = decompose<Y, Z, X>(m);
}

template <class T, class V>
void EulerAngleT<T, V>::ToEulerAngleRollPitchYaw(EulerAngleT* result, const Matrix3& m) {
    *result = decompose<Z, X, Y>(m);
}

template <class T, class V>
void EulerAngleT<T, V>::ToEulerAngleRollYawPitch(EulerAngleT* result, const Matrix3& m) {
    *result = decompose<Z, Y, X>(m);
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const EulerAngleT<T, V>& angles) {
    return stream << '(' << angles.yaw << ',' << angles.pitch << ',' << angles.roll << ')';
}

template <class T, class V>
std::string EulerAngleT<T, V>::toString() const {
    return textForm(*this);
}

// The templates are defined in this source, so other sources can link only these two types. The
// operator is not a member and needs its own lines.
template struct EulerAngleT<double, double>;
template struct EulerAngleT<float, float>;
template std::ostream& operator<<(std::ostream&, const EulerAngleT<double, double>&);
template std::ostream& operator<<(std::ostream&, const EulerAngleT<float, float>&);

}  // namespace zarvo::math::algebra
