/*
 * Writes a circle as its centre and radius in brackets; the centre's vector type decides whether
 * the circle lies in the plane or in space.
 */
#include "zarvo/math/primitive/Circle.h"

#include "zarvo/math/TextForm.h"

namespace zarvo::math::primitive {

template <class T, class VectorType>
std::ostream& operator<<(std::ostream& stream, const CircleT<T, VectorType>& circle) {
    return stream << '(' << circle.center << ',' << circle.radius << ')';
}

template <class T, class VectorType>
std::string CircleT<T, VectorType>::toString() const {
    return textForm(*this);
}

// Only these pairs of number and vector type are instantiated here. A new pair needs a line for
// the struct and another for its operator.
template struct CircleT<double, Vector2d>;
template struct CircleT<double, Vector3d>;
template struct CircleT<float, Vector2f>;
template struct CircleT<float, Vector3f>;
template std::ostream& operator<<(std::ostream&, const CircleT<double, Vector2d>&);
template std::ostream& operator<<(std::ostream&, const CircleT<double, Vector3d>&);
template std::ostream& operator<<(std::ostream&, const CircleT<float, Vector2f>&);
template std::ostream& operator<<(std::ostream&, const CircleT<float, Vector3f>&);

}  // namespace zarvo::math::primitive
