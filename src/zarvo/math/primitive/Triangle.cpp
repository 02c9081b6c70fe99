/*
 * Writes a triangle as its three vertices, to a stream or through textForm, for double and float.
 */
#include "zarvo/math/primitive/Triangle.h"

#include "zarvo/math/TextForm.h"

namespace zarvo::math::primitive {

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const TriangleT<T, V>& triangle) {
    return stream << '(' << triangle.vertexA << ',' << triangle.vertexB << triangle.vertexC << ')';
}

template <class T, class V>
std::string TriangleT<T, V>::toString() const {
    return textForm(*this);
}

// toString and the operator are defined here alone, so each supported number type must be listed
// for both.
template struct TriangleT<double, double>;
template struct TriangleT<float, float>;
template std::ostream& operator<<(std::ostream&, const TriangleT<double, double>&);
template std::ostream& operator<<(std::ostream&, const TriangleT<float, float>&);

}  // namespace zarvo::math::primitive
