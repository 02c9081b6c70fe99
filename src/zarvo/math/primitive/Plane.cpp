/*
 * Tells on which side of a plane a box lies, by reducing it to a centre and a half size, and
 * writes planes as text.
 */
#include "zarvo/math/primitive/Plane.h"

#include "zarvo/math/TextForm.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::math::primitive {

template <class T, class V>
PlaneSide PlaneT<T, V>::checkSide(const AxisAlignedBoxT<T, V>& box) const {
    // The two sentinel boxes are answered before any arithmetic on their bounds.
    if (box == AxisAlignedBoxT<T, V>::Largest()) return PlaneSide::Both;
    if (box == AxisAlignedBoxT<T, V>::Smallest()) return PlaneSide::None;
    // For normal (0, 0, 1), d = -10 and z from 0 to 6, the distance is -7 and the reach 3, so
    // Negative.
    return checkSide((box.min + box.max) * T(0.5), (box.max - box.min) * T(0.5));
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const PlaneT<T, V>& plane) {
    return stream << '(' << plane.normal << ',' << plane.d << ')';
}

template <class T, class V>
std::string PlaneT<T, V>::toString() const {
    return textForm(*this);
}

template struct PlaneT<double, double>;
template struct PlaneT<float, float>;
template std::ostream& operator<<(std::ostream&, const PlaneT<double, double>&);
template std::ostream& operator<<(std::ostream&, const PlaneT<float, float>&);

}  // namespace zarvo::math::primitive
