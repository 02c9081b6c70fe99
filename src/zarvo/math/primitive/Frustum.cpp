/*
 * Derives the six culling planes from a combined matrix by adding rows to its fourth row or
 * subtracting them.
 */
#include "zarvo/math/primitive/Frustum.h"

#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::math::primitive {

template <class T, class V>
void FrustumT<T, V>::makeFrustumPlane(const algebra::Matrix4T<T, V>& viewProjection) {
    // All four coefficients are scaled together, which leaves the plane in place: (0, 0, 2, 4)
    // becomes normal (0, 0, 1) with d 2.
    const auto unitPlane = [](const algebra::Vector4T<T, V>& coefficients) {
        const auto scaled = coefficients * (1 / coefficients.xyz().length());
        return PlaneT<T, V>(scaled.xyz(), scaled.w);
    };
    const auto x = viewProjection.getRow(0);
    const auto y = viewProjection.getRow(1);
    const auto z = viewProjection.getRow(2);
    const auto w = viewProjection.getRow(3);
    planes = {unitPlane(w - y), unitPlane(w + y), unitPlane(w + x),
              unitPlane(w - x), unitPlane(w + z), unitPlane(w - z)};
}

template struct FrustumT<double, double>;
template struct FrustumT<float, float>;

}  // namespace zarvo::math::primitive
