#pragma once

#include "zarvo/math/algebra/Matrix3.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::algebra {

/// A transform or projection, stored column by column as shaders expect it: the translation is in
/// elements 12 to 14. It starts as the identity.
template <class T, class V>
struct Matrix4T {
    using Vector3 = Vector3T<T, V>;
    using Vector4 = Vector4T<T, V>;
    using Matrix3 = Matrix3T<T, V>;
    using Quaternion = QuaternionT<T, V>;

    T elements[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Matrix4T() = default;
    /// Takes the elements as one writes them, row by row.
    constexpr Matrix4T(T m00, T m01, T m02, T m03, T m10, T m11, T m12, T m13,  //
                       T m20, T m21, T m22, T m23, T m30, T m31, T m32, T m33)
        : elements{m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33} {
    }

    constexpr T& operator[](int index) { return elements[index]; }
    constexpr const T& operator[](int index) const { return elements[index]; }
    constexpr T& operator()(int row, int column) { return elements[4 * column + row]; }
    constexpr const T& operator()(int row, int column) const { return elements[4 * column + row]; }
    constexpr const T* data() const { return elements; }

    constexpr Vector4 getRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }
    constexpr Vector4 getColumn(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
    }
    constexpr void setColumn(int column, const Vector4& v) {
        (*this)(0, column) = v.x;
        (*this)(1, column) = v.y;
        (*this)(2, column) = v.z;
        (*this)(3, column) = v.w;
    }

    constexpr Vector3 getAxisX() const { return getColumn(0).xyz(); }
    constexpr Vector3 getAxisY() const { return getColumn(1).xyz(); }
    constexpr Vector3 getAxisZ() const { return getColumn(2).xyz(); }
    constexpr Vector3 getTranslation() const { return getColumn(3).xyz(); }
    constexpr void setAxisX(const Vector3& axis) { setColumn(0, {axis, 0}); }
    constexpr void setAxisY(const Vector3& axis) { setColumn(1, {axis, 0}); }
    constexpr void setAxisZ(const Vector3& axis) { setColumn(2, {axis, 0}); }
    constexpr void setTranslation(const Vector3& translation) { setColumn(3, {translation, 1}); }
    void getAxes(Vector3* x, Vector3* y, Vector3* z) const;
    void setAxes(const Vector3& x, const Vector3& y, const Vector3& z);

    /// The diagonal, which is the scale only while there is no rotation.
    constexpr Vector3 getScale() const { return {elements[0], elements[5], elements[10]}; }
    void setScale(const Vector3& scale);

    /// The upper-left 3x3 block, scale included.
    Matrix3 getRotation() const;
    void setRotation(const Matrix3& m);
    void extractMatrix3(Matrix3* m) const { *m = getRotation(); }
    void pullMatrix3(const Matrix3& m) { setRotation(m); }

    bool operator==(const Matrix4T& o) const;
    Matrix4T operator*(T scalar) const;
    Matrix4T operator*(const Matrix4T& o) const;
    constexpr Vector4 operator*(const Vector4& v) const {
        return getColumn(0) * v.x + getColumn(1) * v.y + getColumn(2) * v.z + getColumn(3) * v.w;
    }
    /// Transforms a point and divides by |w|, so that a point behind the camera keeps its side.
    Vector3 operator*(const Vector3& point) const {
        const Vector4 transformed = *this * Vector4(point, 1);
        return transformed.xyz() * std::abs(1 / transformed.w);
    }

    T determinant() const;
    /// Whether the bottom row is exactly (0, 0, 0, 1).
    bool isAffine() const;

    Matrix4T& transpose() { return *this = transposeCopy(); }
    [[nodiscard]] Matrix4T transposeCopy() const;
    /// A singular matrix gives infinities and NaNs.
    Matrix4T& inverse() { return *this = inverseCopy(); }
    [[nodiscard]] Matrix4T inverseCopy() const;
    /// The cheaper inverse of an affine matrix; it neither reads nor changes the bottom row.
    Matrix4T& inverseAffine() { return *this = inverseAffineCopy(); }
    [[nodiscard]] Matrix4T inverseAffineCopy() const;

    /// Scales, then rotates, then translates.
    static void BuildTransform(Matrix4T* result, const Vector3& position,
                               const Quaternion& rotation, const Vector3& scale);
    static void BuildTransform(Matrix4T* result, const Vector3& position, const Matrix3& rotation,
                               const Vector3& scale);
    /// Undoes the `BuildTransform` of the same arguments.
    static void BuildInverseTransform(Matrix4T* result, const Vector3& position,
                                      const Quaternion& rotation, const Vector3& scale);
    static void BuildInverseTransform(Matrix4T* result, const Vector3& position,
                                      const Matrix3& rotation, const Vector3& scale);
    /// The view matrix of a camera at `eye`: it takes `target` onto the -z axis.
    static void BuildLookAt(Matrix4T* result, const Vector3& eye, const Vector3& target,
                            const Vector3& up);

    // The projections look along -z and map depth from -1 at `near` to 1 at `far`. In both
    // perspective forms `aspect` is the extent of the other axis over that of the angle's axis.
    static void BuildPerspectiveProjection(Matrix4T* result, T fovY, T aspect, T near, T far);
    static void BuildPerspectiveProjectionUsingFovX(Matrix4T* result, T fovX, T aspect, T near,
                                                    T far);
    static void BuildOrthogonalProjection(Matrix4T* result, T width, T height, T near, T far);

    int getHashCode() const;
    std::string toString() const;

    static constexpr const Matrix4T& Identity() { return _Identity; }
    static constexpr const Matrix4T& Zero() { return _Zero; }

private:
    static const Matrix4T _Identity, _Zero;
};

template <class T, class V>
constexpr Matrix4T<T, V> Matrix4T<T, V>::_Identity{};
template <class T, class V>
constexpr Matrix4T<T, V> Matrix4T<T, V>::_Zero{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

template <class T, class V>
constexpr Matrix4f ToMatrix4f(const Matrix4T<T, V>& m) {
    Matrix4T<float, float> converted;
    for (int i = 0; i < 16; ++i)
        converted[i] = static_cast<float>(m[i]);
    return converted;
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Matrix4T<T, V>& m);

}  // namespace zarvo::math::algebra
