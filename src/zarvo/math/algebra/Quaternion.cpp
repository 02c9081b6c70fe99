/*
 * Implements quaternion arithmetic, the conversions from other forms of rotation, and
 * interpolation. Euler angles and look-at directions are first turned into a matrix, so a single
 * conversion extracts the components for all of them. Functions that divide by a root or a sine
 * first branch away from the inputs where that divisor would approach zero.
 */
#include "zarvo/math/algebra/Quaternion.h"

#include "zarvo/math/TextForm.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::math::algebra {

template <class T, class V>
QuaternionT<T, V> QuaternionT<T, V>::inverseCopy() const {
    // Dividing by the squared length also inverts quaternions that are not of unit length: (0, 0,
    // 0, 2) gives (0, 0, 0, 0.5). Zero has no inverse and yields the identity.
    const T norm = lengthSquared();
    return norm > 0 ? conjugate() * (1 / norm) : Identity();
}

// The order matters: the unit x quaternion times the unit y one gives +z, the reverse gives -z.
template <class T, class V>
QuaternionT<T, V> QuaternionT<T, V>::operator*(const QuaternionT& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

template <class T, class V>
auto QuaternionT<T, V>::operator*(const Box& box) const -> Box {
    // The corners of these two would overflow, and turning changes neither.
    if (box.isEmpty() || box == Box::Largest()) return box;

    // The result is axis-aligned again and so can grow: a square of side 2 about the origin,
    // turned by 45 degrees about z, becomes about 2.83 wide. Turning back does not restore the
    // original.
    Box rotated;
    for (const Vector3& corner : box.corners())
        rotated.expand(*this * corner);
    return rotated;
}

template <class T, class V>
void QuaternionT<T, V>::ToQuaternion(QuaternionT* result, const Matrix3& m) {
    // For a pure rotation the trace is 4 * w * w - 1, so a positive one means |w| is above 0.5 and
    // `root` is 2 * |w|. The identity has trace 3, root 2 and w = 1.
    const T trace = m(0, 0) + m(1, 1) + m(2, 2);
    if (trace > 0) {
        const T root = std::sqrt(trace + 1);
        const T scale = T(0.5) / root;
        *result = {(m(2, 1) - m(1, 2)) * scale, (m(0, 2) - m(2, 0)) * scale,
                   (m(1, 0) - m(0, 1)) * scale, root / 2};
        return;
    }

    // w is small here, so divide by the largest of the other components instead.
    static constexpr int s_iNext[3] = {1, 2, 0};
    // The largest diagonal element belongs to the largest of x, y and z. A half turn about x has
    // the diagonal (1, -1, -1), which picks i = 0, makes `root` 2 and gives x = 1 and w = 0.
    int i = m(1, 1) > m(0, 0) ? 1 : 0;
    if (m(2, 2) > m(i, i)) i = 2;
    // j and k follow i cyclically, which keeps the sign of the difference used for w right for
    // each i.
    const int j = s_iNext[i];
    const int k = s_iNext[j];

    const T root = std::sqrt(m(i, i) - m(j, j) - m(k, k) + 1);
    const T scale = T(0.5) / root;
    Vector3 axis;
    axis[i] = root / 2;
    axis[j] = (m(j, i) + m(i, j)) * scale;
    axis[k] = (m(k, i) + m(i, k)) * scale;
    *result = _Of({axis, (m(k, j) - m(j, k)) * scale});
}

template <class T, class V>
void QuaternionT<T, V>::ToQuaternion(QuaternionT* result, const EulerAngle& angles) {
    ToQuaternion(result, angles.toMatrix3());
}

template <class T, class V>
void QuaternionT<T, V>::LookAt(QuaternionT* result, const Vector3& direction, const Vector3& up) {
    Matrix3 orientation;
    Matrix3::LookAt(&orientation, direction, up);
    ToQuaternion(result, orientation);
}

template <class T, class V>
void QuaternionT<T, V>::GetOrientationBetweenVectors(QuaternionT* result, const Vector3& from,
                                                     const Vector3& to) {
    // Expects unit vectors. The sum is then 2 * cos² of half the angle, so `root` below is twice
    // that cosine and dividing the cross product by it leaves the sine of the half angle. For
    // perpendicular vectors root is 1.414 and w is 0.707.
    const T onePlusCosine = from.dot(to) + 1;
    // Opposite vectors, to within rounding, span no plane: any half turn will do.
    if (onePlusCosine <= 8 * std::numeric_limits<T>::epsilon()) {
        *result = _Of({from.prependicular(), 0});
        return;
    }
    const T root = std::sqrt(onePlusCosine * 2);
    *result = _Of({from.cross(to) / root, root / 2});
}

template <class T, class V>
void QuaternionT<T, V>::Slerp(QuaternionT* result, const QuaternionT& a, const QuaternionT& b, T t,
                              bool shortestPath) {
    // q and -q are the same rotation, so flipping one end changes the path but not the
    // destination.
    const QuaternionT end = shortestPath && a.dot(b) < 0 ? -b : b;
    const T cosine = a.dot(end);

    // Keeps the division by `sine` away from 0, and the root away from a cosine that rounding has
    // pushed past 1.
    if (std::abs(cosine) < 1 - std::numeric_limits<T>::epsilon()) {
        const T sine = std::sqrt(1 - cosine * cosine);
        const T angle = std::atan2(sine, cosine);
        // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. For quaternions at a right
        // angle, t = 0.5 weights both by 0.707, which keeps unit length.
        const T scale = 1 / sine;
        *result = a * (std::sin((1 - t) * angle) * scale) + end * (std::sin(t * angle) * scale);
    } else {
        // Nearly the same rotation: blend linearly and divide by the length.
        const QuaternionT blend = a * (1 - t) + end * t;
        *result = _Of(blend._vector() / blend.length());
    }
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const QuaternionT<T, V>& q) {
    return stream << '(' << q.x << ',' << q.y << ',' << q.z << ',' << q.w << ')';
}

template <class T, class V>
std::string QuaternionT<T, V>::toString() const {
    return textForm(*this);
}

template struct QuaternionT<double, double>;
template struct QuaternionT<float, float>;
template std::ostream& operator<<(std::ostream&, const QuaternionT<double, double>&);
template std::ostream& operator<<(std::ostream&, const QuaternionT<float, float>&);

}  // namespace zarvo::math::algebra
