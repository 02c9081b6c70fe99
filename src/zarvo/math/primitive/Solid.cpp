/*
 * Writes cones and cylinders as text with one shared template, to a stream or through textForm.
 */
#include "zarvo/math/primitive/Solid.h"

#include "zarvo/math/TextForm.h"

namespace zarvo::math::primitive {

template <class T, class V, SolidKind kind>
std::ostream& operator<<(std::ostream& stream, const SolidT<T, V, kind>& solid) {
    // The kind is not written, so a cone and a cylinder with equal values give the same text.
    return stream << '(' << solid.radiusA << ',' << solid.radiusB << ',' << solid.height
                  << solid.position << solid.orientation << ')';
}

template <class T, class V, SolidKind kind>
std::string SolidT<T, V, kind>::toString() const {
    return textForm(*this);
}

// Each pairing of number type and kind is a separate type, so a new kind needs lines here for the
// struct and for the operator.
template struct SolidT<double, double, SolidKind::Cone>;
template struct SolidT<double, double, SolidKind::Cylinder>;
template struct SolidT<float, float, SolidKind::Cone>;
template struct SolidT<float, float, SolidKind::Cylinder>;
template std::ostream& operator<<(std::ostream&, const SolidT<double, double, SolidKind::Cone>&);
template std::ostream& operator<<(std::ostream&,
                                  const SolidT<double, double, SolidKind::Cylinder>&);
template std::ostream& operator<<(std::ostream&, const SolidT<float, float, SolidKind::Cone>&);
template std::ostream& operator<<(std::ostream&, const SolidT<float, float, SolidKind::Cylinder>&);

}  // namespace zarvo::math::primitive
