/*
 * Writes an ellipse as text, straight to a stream or through textForm for a string, for double and
 * float.
 */
#include "zarvo/math/primitive/Ellipse.h"

#include "zarvo/math/TextForm.h"

namespace zarvo::math::primitive {

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const EllipseT<T, V>& ellipse) {
    return stream << '(' << ellipse.semiAxisA << ',' << ellipse.semiAxisB << ','
                  << ellipse.direction << ellipse.center << ')';
}

template <class T, class V>
std::string EllipseT<T, V>::toString() const {
    return textForm(*this);
}

// The bodies are visible in this file alone, so another number type needs its own instantiations
// here to link.
template struct EllipseT<double, double>;
template struct EllipseT<float, float>;
template std::ostream& operator<<(std::ostream&, const EllipseT<double, double>&);
template std::ostream& operator<<(std::ostream&, const EllipseT<float, float>&);

}  // namespace zarvo::math::primitive
