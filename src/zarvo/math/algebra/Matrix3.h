/*
 * Holds a 3x3 matrix and is the hub between quaternions, Euler angles and axis vectors. Element
 * access by row and column, axis getters and setters and the vector product all rest on the same
 * column layout. The in-place operations assign the result of their copying forms. Conversions
 * come in two styles, members that return a value and static functions that write through a
 * pointer, and the constructors use the static ones.
 */
#pragma once

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::algebra {

/// A 3x3 matrix, stored column by column. Its columns, the images of the unit vectors, are its
/// axes. It starts as the identity.
template <class T, class V>
struct Matrix3T {
    using Vector3 = Vector3T<T, V>;
    using Quaternion = QuaternionT<T, V>;
    using EulerAngle = EulerAngleT<T, V>;

    // Three elements per column: 0 to 2 are the x axis, 3 to 5 the y axis, 6 to 8 the z axis.
    T elements[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    constexpr Matrix3T() = default;
    /// Takes the elements as one writes them, row by row.
    constexpr Matrix3T(T m00, T m01, T m02, T m10, T m11, T m12, T m20, T m21, T m22)
        : elements{m00, m10, m20, m01, m11, m21, m02, m12, m22} {}
    // The default element values are set before the body runs, so `ToMatrix3` gets a complete
    // identity matrix to overwrite.
    explicit Matrix3T(const Quaternion& q) { ToMatrix3(this, q); }
    explicit Matrix3T(const EulerAngle& angles) { ToMatrix3(this, angles); }

    // A flat index follows the storage, not the written order: m[3] is row 0, column 1. The index
    // is not checked.
    constexpr T& operator[](int index) { return elements[index]; }
    constexpr const T& operator[](int index) const { return elements[index]; }
    // Row first, though columns are contiguous: (0, 2) is element 3 * 2 + 0 = 6.
    constexpr T& operator()(int row, int column) { return elements[3 * column + row]; }
    constexpr const T& operator()(int row, int column) const { return elements[3 * column + row]; }
    constexpr const T* data() const { return elements; }

    // The axes are returned by value, so changing one has no effect on the matrix until it is set
    // again.
    constexpr Vector3 getAxisX() const { return _getAxis(0); }
    constexpr Vector3 getAxisY() const { return _getAxis(1); }
    constexpr Vector3 getAxisZ() const { return _getAxis(2); }
    constexpr void setAxisX(const Vector3& axis) { _setAxis(0, axis); }
    constexpr void setAxisY(const Vector3& axis) { _setAxis(1, axis); }
    constexpr void setAxisZ(const Vector3& axis) { _setAxis(2, axis); }
    void getAxes(Vector3* x, Vector3* y, Vector3* z) const;
    void setAxes(const Vector3& x, const Vector3& y, const Vector3& z);

    bool operator==(const Matrix3T& o) const;
    Matrix3T operator*(T scalar) const;
    Matrix3T operator*(const Matrix3T& o) const;
    // Sums the columns weighted by the components of `v`, which is therefore a column vector on
    // the right. (1, 0, 0) yields the x axis.
    constexpr Vector3 operator*(const Vector3& v) const {
        return getAxisX() * v.x + getAxisY() * v.y + getAxisZ() * v.z;
    }

    T determinant() const;
    // The copy is finished before the assignment starts, so no element is overwritten while it is
    // still to be read.
    Matrix3T& transpose() { return *this = transposeCopy(); }
    [[nodiscard]] Matrix3T transposeCopy() const;
    /// The inverse times the determinant, which a singular matrix has too.
    [[nodiscard]] Matrix3T adjugateCopy() const;
    /// A matrix whose determinant is within the tolerance of 0 inverts to the identity.
    Matrix3T& inverse() { return *this = inverseCopy(); }
    [[nodiscard]] Matrix3T inverseCopy() const;

    Quaternion toQuaternion() const;
    // Goes through the constructor of `EulerAngle`, which calls its `ToEulerAngle`; the named
    // orders below pass through `_decompose` instead.
    EulerAngle toEulerAngle() const { return EulerAngle(*this); }
    EulerAngle toEulerAngleYawPitchRoll() const {
        return _decompose(EulerAngle::ToEulerAngleYawPitchRoll);
    }
    EulerAngle toEulerAnglePitchYawRoll() const {
        return _decompose(EulerAngle::ToEulerAnglePitchYawRoll);
    }
    EulerAngle toEulerAnglePitchRollYaw() const {
        return _decompose(EulerAngle::ToEulerAnglePitchRollYaw);
    }
    EulerAngle toEulerAngleYawRollPitch() const {
        return _decompose(EulerAngle::ToEulerAngleYawRollPitch);
    }
    EulerAngle toEulerAngleRollPitchYaw() const {
        return _decompose(EulerAngle::ToEulerAngleRollPitchYaw);
    }
    EulerAngle toEulerAngleRollYawPitch() const {
        return _decompose(EulerAngle::ToEulerAngleRollYawPitch);
    }

    static void ToMatrix3(Matrix3T* result, const Quaternion& q);
    // The angles build the matrix themselves, so the meaning of each order is settled in
    // `EulerAngleT` and not here.
    static void ToMatrix3(Matrix3T* result, const EulerAngle& e) { *result = e.toMatrix3(); }
    static void ToMatrix3YawPitchRoll(Matrix3T* result, const EulerAngle& e) {
        *result = e.toMatrix3YawPitchRoll();
    }
    static void ToMatrix3PitchYawRoll(Matrix3T* result, const EulerAngle& e) {
        *result = e.toMatrix3PitchYawRoll();
    }
    static void ToMatrix3PitchRollYaw(Matrix3T* result, const EulerAngle& e) {
        *result = e.toMatrix3PitchRollYaw();
    }
    static void ToMatrix3YawRollPitch(Matrix3T* result, const EulerAngle& e) {
        *result = e.toMatrix3YawRollPitch();
    }
    static void ToMatrix3RollPitchYaw(Matrix3T* result, const EulerAngle& e) {
        *result = e.toMatrix3RollPitchYaw();
    }
    static void ToMatrix3RollYawPitch(Matrix3T* result, const EulerAngle& e) {
        *result = e.toMatrix3RollYawPitch();
    }

    /// The orientation whose z axis is `direction`, taken as it is, and whose y axis leans to `up`.
    static void LookAt(Matrix3T* result, const Vector3& direction, const Vector3& up);

    int getHashCode() const;
    std::string toString() const;

    // Both constants are shared objects returned by reference; copy one before changing it.
    static constexpr const Matrix3T& Identity() { return _Identity; }
    static constexpr const Matrix3T& Zero() { return _Zero; }

private:
    constexpr Vector3 _getAxis(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column)};
    }
    constexpr void _setAxis(int column, const Vector3& axis) {
        (*this)(0, column) = axis.x;
        (*this)(1, column) = axis.y;
        (*this)(2, column) = axis.z;
    }
    // Runs `order` on this matrix and returns the angles it wrote. It takes a plain function
    // pointer, which the static functions of `EulerAngle` fit.
    EulerAngle _decompose(void (*order)(EulerAngle*, const Matrix3T&)) const;

    // Only declared here, because the type is still incomplete inside its own body; the
    // definitions below the class make them constexpr.
    static const Matrix3T _Identity, _Zero;
};

template <class T, class V>
constexpr Matrix3T<T, V> Matrix3T<T, V>::_Identity{};
// The zeros have to be spelled out, since empty braces would give the identity.
template <class T, class V>
constexpr Matrix3T<T, V> Matrix3T<T, V>::_Zero{0, 0, 0, 0, 0, 0, 0, 0, 0};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const Matrix3T<T, V>& m);

}  // namespace zarvo::math::algebra
