/*
 * Does the arithmetic of 3x3 matrices on whole columns instead of single elements. Transpose and
 * adjugate lay columns or their cross products out as rows through one helper, and the inverse
 * combines adjugate and determinant. Conversions to and from quaternions and Euler angles pass
 * through the axes or hand the matrix to the other type.
 */
#include "zarvo/math/algebra/Matrix3.h"

#include <algorithm>

#include "zarvo/math/TextForm.h"
#include "zarvo/math/algebra/Quaternion.h"

namespace zarvo::math::algebra {
namespace {

template <class T, class V>
Matrix3T<T, V> fromRows(const Vector3T<T, V>& a, const Vector3T<T, V>& b, const Vector3T<T, V>& c) {
    return {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
}

}  // namespace

template <class T, class V>
void Matrix3T<T, V>::getAxes(Vector3* x, Vector3* y, Vector3* z) const {
    *x = getAxisX();
    *y = getAxisY();
    *z = getAxisZ();
}

template <class T, class V>
void Matrix3T<T, V>::setAxes(const Vector3& x, const Vector3& y, const Vector3& z) {
    setAxisX(x);
    setAxisY(y);
    setAxisZ(z);
}

template <class T, class V>
bool Matrix3T<T, V>::operator==(const Matrix3T& o) const {
    return std::ranges::equal(elements, o.elements, [](T a, T b) { return nearlyEqual(a, b); });
}

template <class T, class V>
Matrix3T<T, V> Matrix3T<T, V>::operator*(T scalar) const {
    Matrix3T scaled = *this;
    for (T& element : scaled.elements)
        element *= scalar;
    return scaled;
}

template <class T, class V>
Matrix3T<T, V> Matrix3T<T, V>::operator*(const Matrix3T& o) const {
    Matrix3T product;
    // Each column of the product is this matrix applied to a column of `o`, so on a vector `o`
    // acts first.
    product.setAxes(*this * o.getAxisX(), *this * o.getAxisY(), *this * o.getAxisZ());
    return product;
}

template <class T, class V>
T Matrix3T<T, V>::determinant() const {
    const Matrix3T rows = transposeCopy();
    return rows.getAxisX().dot(rows.getAxisY().cross(rows.getAxisZ()));
}

template <class T, class V>
Matrix3T<T, V> Matrix3T<T, V>::transposeCopy() const {
    return fromRows(getAxisX(), getAxisY(), getAxisZ());
}

template <class T, class V>
Matrix3T<T, V> Matrix3T<T, V>::adjugateCopy() const {
    const Vector3 x = getAxisX(), y = getAxisY(), z = getAxisZ();
    // Row i times column j gives the determinant where i equals j and 0 elsewhere. For diag(2, 3,
    // 4) the first row is (12, 0, 0), and 12 / 24 is the wanted 1/2.
    return fromRows(y.cross(z), z.cross(x), x.cross(y));
}

template <class T, class V>
Matrix3T<T, V> Matrix3T<T, V>::inverseCopy() const {
    const T det = determinant();
    // The determinant shrinks with the cube of a uniform scale: 0.01 already gives 0.000001.
    return nearlyEqual(det, 0) ? Identity() : adjugateCopy() * (1 / det);
}

template <class T, class V>
auto Matrix3T<T, V>::toQuaternion() const -> Quaternion {
    return Quaternion(*this);
}

template <class T, class V>
auto Matrix3T<T, V>::_decompose(void (*order)(EulerAngle*, const Matrix3T&)) const -> EulerAngle {
    EulerAngle angles;
    order(&angles, *this);
    return angles;
}

template <class T, class V>
void Matrix3T<T, V>::ToMatrix3(Matrix3T* result, const Quaternion& q) {
    result->setAxes(q.getAxisX(), q.getAxisY(), q.getAxisZ());
}

template <class T, class V>
void Matrix3T<T, V>::LookAt(Matrix3T* result, const Vector3& direction, const Vector3& up) {
    // `up` must not be parallel to `direction`, or their cross product is zero and fixes no x
    // axis. With direction (0, 0, 1) and up (0, 1, 0), x is (1, 0, 0) and y is (0, 1, 0).
    const Vector3 x = up.cross(direction).normalizedCopy();
    result->setAxes(x, direction.cross(x).normalizedCopy(), direction);
}

template <class T, class V>
int Matrix3T<T, V>::getHashCode() const {
    // Only the diagonal counts, so the identity gives 1 and matrices that differ elsewhere share a
    // hash.
    return saturatingCast<int>(elements[0] * elements[4] * elements[8]);
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Matrix3T<T, V>& m) {
    return writeRows(stream, m, 3);
}

template <class T, class V>
std::string Matrix3T<T, V>::toString() const {
    return textForm(*this);
}

// The bodies above are visible in this source only, so other sources can link against them just
// for the element types instantiated here.
template struct Matrix3T<double, double>;
template struct Matrix3T<float, float>;
template std::ostream& operator<<(std::ostream&, const Matrix3T<double, double>&);
template std::ostream& operator<<(std::ostream&, const Matrix3T<float, float>&);

}  // namespace zarvo::math::algebra
