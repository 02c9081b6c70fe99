/*
 * Implements 4x4 transforms, their inverses and the camera projections. The general inverse and
 * the determinant share the 2x2 minors of the column pairs, while the affine inverse works on the
 * 3x3 block and the translation alone. The inverse transforms and the view matrix skip general
 * inversion: they invert the rotation, turn the negated position by it and let one helper assemble
 * the result. The projections start from a constant matrix and then fill in the few elements that
 * differ.
 */
#include "zarvo/math/algebra/Matrix4.h"

#include <algorithm>
#include <utility>

#include "zarvo/math/TextForm.h"

namespace zarvo::math::algebra {
namespace {

template <class T, class V>
Matrix4T<T, V> fromRows(const Vector4T<T, V>& a, const Vector4T<T, V>& b, const Vector4T<T, V>& c,
                        const Vector4T<T, V>& d) {
    return {a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, d.x, d.y, d.z, d.w};
}

/// The six 2x2 minors of two columns. The determinant and every cofactor of a matrix are made of
/// those of its left and of its right pair.
template <class T, class V>
struct Minors {
    // The cross product holds the minors of rows 1 and 2, rows 2 and 0, and rows 0 and 1, in that
    // order.
    Vector3T<T, V> upper;  ///< Among the first three rows.
    // Component i is a[i] * b.w - b[i] * a.w.
    Vector3T<T, V> lower;  ///< Of each of the first three rows with the last.

    Minors(const Vector4T<T, V>& a, const Vector4T<T, V>& b)
        : upper(a.xyz().cross(b.xyz())), lower(a.xyz() * b.w - b.xyz() * a.w) {}

    // Expands the determinant along the two column pairs, this one being the left. For the
    // identity, left.upper and right.lower are both (0, 0, 1) and the other two are zero, which
    // gives 1.
    T determinantWith(const Minors& right) const {
        return upper.dot(right.lower) + right.upper.dot(lower);
    }

    /// The vector perpendicular to the two columns and to `third`: a row of the adjugate.
    Vector4T<T, V> cofactorsWith(const Vector4T<T, V>& third) const {
        // Dotted with `third`, the cross product vanishes and the term with `upper` cancels
        // against the last component, hence the perpendicularity.
        return {third.xyz().cross(lower) + upper * third.w, -third.xyz().dot(upper)};
    }
};

/// Applies `inverseRotation`, then divides by `scale`; `turnedBack` is where that takes the
/// origin before the division, the inverse rotation of -position.
template <class T, class V>
Matrix4T<T, V> undoTransform(const Vector3T<T, V>& turnedBack,
                             const Matrix3T<T, V>& inverseRotation, const Vector3T<T, V>& scale) {
    // Divides per component, so no component of `scale` may be 0.
    const auto shrink = Vector3T<T, V>::UnitScale() / scale;
    Matrix4T<T, V> m;
    // The division comes last, so it acts on the rows: each column is multiplied component by
    // component, not by a single factor as in `BuildTransform`.
    m.setAxes(inverseRotation.getAxisX() * shrink, inverseRotation.getAxisY() * shrink,
              inverseRotation.getAxisZ() * shrink);
    // With position (6, 0, 0), no rotation and scale 2, the translation is -6 / 2 = -3. The point
    // 8 then goes to 4 - 3 = 1, which the forward transform takes back to 2 + 6 = 8.
    m.setTranslation(turnedBack * shrink);
    return m;
}

}  // namespace

template <class T, class V>
void Matrix4T<T, V>::getAxes(Vector3* x, Vector3* y, Vector3* z) const {
    getRotation().getAxes(x, y, z);
}

// Also sets the bottom element of these three columns to 0, which `setRotation` leaves alone.
template <class T, class V>
void Matrix4T<T, V>::setAxes(const Vector3& x, const Vector3& y, const Vector3& z) {
    setAxisX(x);
    setAxisY(y);
    setAxisZ(z);
}

template <class T, class V>
void Matrix4T<T, V>::setScale(const Vector3& scale) {
    // Overwrites the diagonal and nothing else. It does not multiply an existing rotation, so the
    // projections call it on a matrix that is zero off the diagonal.
    for (int i = 0; i < 3; ++i)
        (*this)(i, i) = scale[i];
}

template <class T, class V>
auto Matrix4T<T, V>::getRotation() const -> Matrix3 {
    Matrix3 block;
    block.setAxes(getAxisX(), getAxisY(), getAxisZ());
    return block;
}

template <class T, class V>
void Matrix4T<T, V>::setRotation(const Matrix3& m) {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            (*this)(row, column) = m(row, column);
    }
}

template <class T, class V>
bool Matrix4T<T, V>::operator==(const Matrix4T& o) const {
    return std::ranges::equal(elements, o.elements, [](T a, T b) { return nearlyEqual(a, b); });
}

template <class T, class V>
Matrix4T<T, V> Matrix4T<T, V>::operator*(T scalar) const {
    Matrix4T scaled = *this;
    for (T& element : scaled.elements)
        element *= scalar;
    return scaled;
}

template <class T, class V>
Matrix4T<T, V> Matrix4T<T, V>::operator*(const Matrix4T& o) const {
    Matrix4T product;
    // A column is a `Vector4`, which selects the plain product and not the one for points that
    // divides by |w|.
    for (int i = 0; i < 4; ++i)
        product.setColumn(i, *this * o.getColumn(i));
    return product;
}

template <class T, class V>
T Matrix4T<T, V>::determinant() const {
    return Minors(getColumn(0), getColumn(1)).determinantWith({getColumn(2), getColumn(3)});
}

template <class T, class V>
bool Matrix4T<T, V>::isAffine() const {
    // Compared without tolerance, so a bottom row that is off by rounding does not count as
    // affine.
    const Vector4 bottom = getRow(3);
    return bottom.x == 0 && bottom.y == 0 && bottom.z == 0 && bottom.w == 1;
}

template <class T, class V>
Matrix4T<T, V> Matrix4T<T, V>::transposeCopy() const {
    return fromRows(getColumn(0), getColumn(1), getColumn(2), getColumn(3));
}

template <class T, class V>
Matrix4T<T, V> Matrix4T<T, V>::inverseCopy() const {
    const Vector4 a = getColumn(0), b = getColumn(1), c = getColumn(2), d = getColumn(3);
    const Minors left(a, b), right(c, d);
    // Each row must vanish on three columns and give the determinant on the fourth, so row 0 is
    // made from b, c and d. The minus signs make up for the exchange of two columns within a pair.
    const Matrix4T adjugate = fromRows(right.cofactorsWith(b), -right.cofactorsWith(a),
                                       left.cofactorsWith(d), -left.cofactorsWith(c));
    return adjugate * (1 / left.determinantWith(right));
}

template <class T, class V>
Matrix4T<T, V> Matrix4T<T, V>::inverseAffineCopy() const {
    // Not Matrix3::inverseCopy, which would take a small scale for a singular matrix.
    const Matrix3 block = getRotation();
    // For a uniform scale of 0.01 the adjugate holds 0.0001 and the determinant is 0.000001, so
    // the quotient is the right 100.
    const Matrix3 inverted = block.adjugateCopy() * (1 / block.determinant());

    Matrix4T result = *this;
    result.setRotation(inverted);
    // A point p goes to M * p + t, so the way back is inverse(M) * p - inverse(M) * t. The corner
    // element is passed along because `setColumn` writes all four rows.
    result.setColumn(3, {-(inverted * getTranslation()), (*this)(3, 3)});
    return result;
}

template <class T, class V>
void Matrix4T<T, V>::BuildTransform(Matrix4T* result, const Vector3& position,
                                    const Quaternion& rotation, const Vector3& scale) {
    BuildTransform(result, position, rotation.toMatrix3(), scale);
}

template <class T, class V>
void Matrix4T<T, V>::BuildTransform(Matrix4T* result, const Vector3& position,
                                    const Matrix3& rotation, const Vector3& scale) {
    // Scaling whole columns puts the scale before the rotation. Together with the translation this
    // writes all 16 elements, so the earlier contents of `result` do not matter.
    result->setAxes(rotation.getAxisX() * scale.x, rotation.getAxisY() * scale.y,
                    rotation.getAxisZ() * scale.z);
    result->setTranslation(position);
}

template <class T, class V>
void Matrix4T<T, V>::BuildInverseTransform(Matrix4T* result, const Vector3& position,
                                           const Quaternion& rotation, const Vector3& scale) {
    // The steps are undone in reverse: subtract the position, turn back, then divide by the scale.
    // That is why the negated position is rotated before `undoTransform` sees it.
    const Quaternion inverted = rotation.inverseCopy();
    *result = undoTransform(inverted * -position, inverted.toMatrix3(), scale);
}

template <class T, class V>
void Matrix4T<T, V>::BuildInverseTransform(Matrix4T* result, const Vector3& position,
                                           const Matrix3& rotation, const Vector3& scale) {
    // `rotation` should carry no scale of its own; a pure rotation has determinant 1, far from the
    // case where `inverseCopy` returns the identity.
    const Matrix3 inverted = rotation.inverseCopy();
    *result = undoTransform(inverted * -position, inverted, scale);
}

template <class T, class V>
void Matrix4T<T, V>::BuildLookAt(Matrix4T* result, const Vector3& eye, const Vector3& target,
                                 const Vector3& up) {
    Matrix3 orientation;
    // The z axis points from the target back to the eye, so the view looks along -z. `eye` and
    // `target` must differ. An eye at (0, 0, 5) looking at the origin with up (0, 1, 0) puts the
    // origin at (0, 0, -5).
    Matrix3::LookAt(&orientation, (eye - target).normalizedCopy(), up);
    // The axes are perpendicular and of unit length, so the transpose is the inverse.
    const Matrix3 rows = orientation.transposeCopy();
    *result = undoTransform(rows * -eye, rows, Vector3::UnitScale());
}

template <class T, class V>
void Matrix4T<T, V>::BuildPerspectiveProjection(Matrix4T* result, T fovY, T aspect, T near, T far) {
    // Half the height of the view at distance 1; the angle is in radians.
    const T slope = std::tan(fovY / 2);
    const T depth = far - near;
    *result = Zero();
    // The -1 in the bottom row makes w equal to -z, the divisor for perspective. With near 1 and
    // far 3 the depth row is -2 * z - 3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    result->setScale({1 / (slope * aspect), 1 / slope, -(near + far) / depth});
    (*result)(2, 3) = -2 * far * near / depth;
    (*result)(3, 2) = -1;
}

template <class T, class V>
void Matrix4T<T, V>::BuildPerspectiveProjectionUsingFovX(Matrix4T* result, T fovX, T aspect, T near,
                                                         T far) {
    // Builds with the angle on the y axis, then exchanges the two scales. A quarter turn with
    // aspect 0.5 gives (2, 1) first and (1, 2) after the swap.
    BuildPerspectiveProjection(result, fovX, aspect, near, far);
    std::swap((*result)(0, 0), (*result)(1, 1));
}

template <class T, class V>
void Matrix4T<T, V>::BuildOrthogonalProjection(Matrix4T* result, T width, T height, T near, T far) {
    const T depth = far - near;
    *result = Identity();
    // A width of 4 maps x = 2 to 1. With near 1 and far 3, depth becomes -z - 2, so z = -1 gives
    // -1 and z = -3 gives 1.
    result->setScale({2 / width, 2 / height, -2 / depth});
    result->setTranslation({0, 0, -(near + far) / depth});
}

template <class T, class V>
int Matrix4T<T, V>::getHashCode() const {
    // The perspective projections have 0 in the last corner, so with finite elements they share
    // the hash 0.
    return saturatingCast<int>(elements[0] * elements[5] * elements[10] * elements[15]);
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Matrix4T<T, V>& m) {
    return writeRows(stream, m, 4);
}

template <class T, class V>
std::string Matrix4T<T, V>::toString() const {
    return textForm(*this);
}

template struct Matrix4T<double, double>;
template struct Matrix4T<float, float>;
template std::ostream& operator<<(std::ostream&, const Matrix4T<double, double>&);
template std::ostream& operator<<(std::ostream&, const Matrix4T<float, float>&);

}  // namespace zarvo::math::algebra
