/*
 * Holds the parts of the vector templates that need not be inline: trigonometry, building
 * perpendicular directions, text output and the index error that `Vector3T` raises. The
 * definitions are templates, so other sources can link only against the component types
 * instantiated at the end. The angle functions expect radians, and some take unit vectors without
 * checking.
 */
#include "zarvo/math/algebra/Vector.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/math/TextForm.h"

namespace zarvo::math::algebra {

void detail::throwIndexOutOfRange() {
    throw std::runtime_error("Out of range");
}

// `angle` has the component type, so short and char vectors turn by whole radians, though the
// result is real.
template <class T, class V>
auto Vector2T<T, V>::rotate(const T& angle) const -> RealVector {
    const auto sine = V(std::sin(angle));
    const auto cosine = V(std::cos(angle));
    return {x * cosine - y * sine, y * cosine + x * sine};
}

template <class T, class V>
V Vector2T<T, V>::getRadian(const Vector2T& o) const {
    // Unit vectors at right angles have dot 0 and give pi; opposite ones have dot -1 and give 2
    // pi.
    return (1 - dot(o)) * V(PI);
}

template <class T, class V>
V Vector2T<T, V>::getRadian() const {
    // acos covers only [0, pi], so the sign of x picks the side: (1, 0) gives pi / 2 and (-1, 0)
    // gives -pi / 2 for real components.
    const V angle = detail::toComponent<T>(std::acos(V(y)));
    return x < 0 ? -angle : angle;
}

template <class T, class V>
V Vector2T<T, V>::getSignedAngle(const Vector2T& a, const Vector2T& b) {
    const RealVector from = a.normalizedCopy();
    const RealVector to = b.normalizedCopy();
    // Headings of 170 and -170 degrees give -340, not 20.
    return std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
}

template <class T, class V>
Vector3T<T, V> Vector3T<T, V>::prependicular() const {
    // This is (0, z, -y), which vanishes along x. The cross product with y then steps in: a float
    // (2, 0, 0) gives (0, 0, 1).
    const Vector3T acrossX = cross(UnitX());
    const bool alongX = acrossX.lengthSquared() < std::numeric_limits<T>::epsilon();
    return (alongX ? cross(UnitY()) : acrossX).normalizedCopy();
}

template <class T, class V>
T Vector3T<T, V>::radianBetween(const Vector3T& o) const {
    const T lengths = std::max(T(length() * o.length()), std::numeric_limits<T>::epsilon());
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const T cosine = std::clamp<T>(divideOrZero(dot(o), lengths), -1, 1);
    return detail::toComponent<T>(std::acos(cosine));
}

template <class T, class V>
void Vector3T<T, V>::MakeUpDirection(Vector3T* result, const Vector3T& a, const Vector3T& b,
                                     const Vector3T& up) {
    const Vector3T forward = (a - b).normalizedCopy();
    // The order of both cross products matters, as swapping one flips the result. With forward (0,
    // 0, 1) and up (0, 1, 1), side is (1, 0, 0) and the result (0, 1, 0).
    const Vector3T side = up.cross(forward).normalizedCopy();
    *result = forward.cross(side).normalizedCopy();
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Vector2T<T, V>& v) {
    return stream << '(' << v.x << ',' << v.y << ')';
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Vector3T<T, V>& v) {
    return stream << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Vector4T<T, V>& v) {
    return stream << '(' << v.x << ',' << v.y << ", " << v.z << ", " << v.w << ')';
}

template <class T, class V>
std::string Vector2T<T, V>::toString() const {
    return textForm(*this);
}

template <class T, class V>
std::string Vector3T<T, V>::toString() const {
    return textForm(*this);
}

template <class T, class V>
std::string Vector4T<T, V>::toString() const {
    return textForm(*this);
}

// These must follow the member definitions above, since an explicit instantiation covers only
// members already defined.
template struct Vector2T<double, double>;
template struct Vector2T<float, float>;
template struct Vector2T<short, float>;
template struct Vector2T<char, float>;
// Instantiating the struct does not instantiate the free operator, so each type needs its own
// line.
template std::ostream& operator<<(std::ostream&, const Vector2T<double, double>&);
template std::ostream& operator<<(std::ostream&, const Vector2T<float, float>&);
template std::ostream& operator<<(std::ostream&, const Vector2T<short, float>&);
template std::ostream& operator<<(std::ostream&, const Vector2T<char, float>&);

template struct Vector3T<double, double>;
template struct Vector3T<float, float>;
template struct Vector3T<short, float>;
template struct Vector3T<char, float>;
template std::ostream& operator<<(std::ostream&, const Vector3T<double, double>&);
template std::ostream& operator<<(std::ostream&, const Vector3T<float, float>&);
template std::ostream& operator<<(std::ostream&, const Vector3T<short, float>&);
template std::ostream& operator<<(std::ostream&, const Vector3T<char, float>&);

template struct Vector4T<double, double>;
template struct Vector4T<float, float>;
template struct Vector4T<short, float>;
template struct Vector4T<char, float>;
template std::ostream& operator<<(std::ostream&, const Vector4T<double, double>&);
template std::ostream& operator<<(std::ostream&, const Vector4T<float, float>&);
template std::ostream& operator<<(std::ostream&, const Vector4T<short, float>&);
template std::ostream& operator<<(std::ostream&, const Vector4T<char, float>&);

}  // namespace zarvo::math::algebra
