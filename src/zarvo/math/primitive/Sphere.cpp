/*
 * Writes a sphere as its centre and radius, to a stream or through textForm, for double and float.
 */
#include "zarvo/math/primitive/Sphere.h"

#include "zarvo/math/TextForm.h"

namespace zarvo::math::primitive {

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const SphereT<T, V>& sphere) {
    return stream << '(' << sphere.center << ',' << sphere.radius << ')';
}

template <class T, class V>
std::string SphereT<T, V>::toString() const {
    return textForm(*this);
}

// The header declares toString without a body, so callers link against these instantiations.
template struct SphereT<double, double>;
template struct SphereT<float, float>;
template std::ostream& operator<<(std::ostream&, const SphereT<double, double>&);
template std::ostream& operator<<(std::ostream&, const SphereT<float, float>&);

}  // namespace zarvo::math::primitive
