#pragma once

// Declares every mathematical value type and its short name. The suffix gives the component type:
// d for double, f for float, s for short and c for char.
//
// The templates take the component type T and the real type V of results that are not whole
// numbers. Angles are radians, vectors are columns and rotations are right-handed.

namespace zarvo::math {

// clang-format off
namespace algebra {
template <class T, class V> struct Vector2T;
template <class T, class V> struct Vector3T;
template <class T, class V> struct Vector4T;
template <class T, class V> struct Matrix3T;
template <class T, class V> struct Matrix4T;
template <class T, class V> struct QuaternionT;
template <class T, class V> struct EulerAngleT;
}  // namespace algebra

namespace primitive {
template <class T, class V> struct AxisAlignedBoxT;
template <class T, class V> struct AxisAlignedBox2T;
template <class T, class V> struct OrientedBoxT;
template <class T, class V> struct SphereT;
template <class T, class V> struct PlaneT;
template <class T, class V> struct FrustumT;
template <class T, class V> struct RectangleT;
template <class T, class V> struct TriangleT;
template <class T, class VectorType> struct CircleT;
}  // namespace primitive

namespace intersection {
template <class T, class V> struct RayT;
template <class T, class V> struct IntersectionT;
}  // namespace intersection
// clang-format on

namespace coords {
struct GeoCoords2;
}

using Vector2d = algebra::Vector2T<double, double>;
using Vector2f = algebra::Vector2T<float, float>;
using Vector2s = algebra::Vector2T<short, float>;
using Vector2c = algebra::Vector2T<char, float>;
using Vector3d = algebra::Vector3T<double, double>;
using Vector3f = algebra::Vector3T<float, float>;
using Vector3s = algebra::Vector3T<short, float>;
using Vector3c = algebra::Vector3T<char, float>;
using Vector4d = algebra::Vector4T<double, double>;
using Vector4f = algebra::Vector4T<float, float>;
using Vector4s = algebra::Vector4T<short, float>;
using Vector4c = algebra::Vector4T<char, float>;
using Matrix3d = algebra::Matrix3T<double, double>;
using Matrix3f = algebra::Matrix3T<float, float>;
using Matrix4d = algebra::Matrix4T<double, double>;
using Matrix4f = algebra::Matrix4T<float, float>;
using Quaterniond = algebra::QuaternionT<double, double>;
using Quaternionf = algebra::QuaternionT<float, float>;
using EulerAngled = algebra::EulerAngleT<double, double>;
using EulerAnglef = algebra::EulerAngleT<float, float>;

using Box2d = primitive::AxisAlignedBox2T<double, double>;
using Box2f = primitive::AxisAlignedBox2T<float, float>;
using Box3d = primitive::AxisAlignedBoxT<double, double>;
using Box3f = primitive::AxisAlignedBoxT<float, float>;
using OrientedBoxd = primitive::OrientedBoxT<double, double>;
using OrientedBoxf = primitive::OrientedBoxT<float, float>;
using Sphered = primitive::SphereT<double, double>;
using Spheref = primitive::SphereT<float, float>;
using Planed = primitive::PlaneT<double, double>;
using Planef = primitive::PlaneT<float, float>;
using Frustumd = primitive::FrustumT<double, double>;
using Frustumf = primitive::FrustumT<float, float>;

using Rayd = intersection::RayT<double, double>;
using Rayf = intersection::RayT<float, float>;
using Intersectiond = intersection::IntersectionT<double, double>;
using Intersectionf = intersection::IntersectionT<float, float>;

}  // namespace zarvo::math

// The short names are the whole engine's vocabulary, so it uses them unqualified.
namespace zarvo {
using math::Box2d, math::Box2f, math::Box3d, math::Box3f, math::OrientedBoxd, math::OrientedBoxf;
using math::EulerAngled, math::EulerAnglef, math::Quaterniond, math::Quaternionf;
using math::Frustumd, math::Frustumf, math::Planed, math::Planef, math::Sphered, math::Spheref;
using math::Intersectiond, math::Intersectionf, math::Rayd, math::Rayf;
using math::Matrix3d, math::Matrix3f, math::Matrix4d, math::Matrix4f;
using math::Vector2c, math::Vector2d, math::Vector2f, math::Vector2s;
using math::Vector3c, math::Vector3d, math::Vector3f, math::Vector3s;
using math::Vector4c, math::Vector4d, math::Vector4f, math::Vector4s;
}  // namespace zarvo
