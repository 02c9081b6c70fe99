/*
 * Prepares a ray for the bounded box test and writes rays as text. The text holds only origin and
 * direction, not the prepared values.
 */
#include "zarvo/math/intersection/Ray.h"

#include "zarvo/math/TextForm.h"

namespace zarvo::math::intersection {

template <class T, class V>
void RayT<T, V>::updateRayProperties() {
    for (int axis = 0; axis < 3; ++axis) {
        const T step = direction[axis];
        // Infinity would give NaN for a box face that passes through the origin.
        invDirection[axis] = step == 0 ? std::numeric_limits<T>::max() : 1 / step;
        // The two indices are always opposite. Direction (2,0,-4) gives near faces (0,0,1) and far
        // faces (1,1,0); a zero step counts as rising.
        nearIndex[axis] = step < 0;
        farIndex[axis] = step >= 0;
    }
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const RayT<T, V>& ray) {
    return stream << '(' << ray.origin << ',' << ray.direction << ')';
}

template <class T, class V>
std::string RayT<T, V>::toString() const {
    return textForm(*this);
}

template struct RayT<double, double>;
template struct RayT<float, float>;
template std::ostream& operator<<(std::ostream&, const RayT<double, double>&);
template std::ostream& operator<<(std::ostream&, const RayT<float, float>&);

}  // namespace zarvo::math::intersection
