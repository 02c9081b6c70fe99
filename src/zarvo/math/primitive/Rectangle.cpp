/*
 * Writes a rectangle as its corner and size, to a stream or through textForm, for double and
 * float.
 */
#include "zarvo/math/primitive/Rectangle.h"

#include "zarvo/math/TextForm.h"

namespace zarvo::math::primitive {

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const RectangleT<T, V>& area) {
    return stream << '(' << area.x << ',' << area.y << ',' << area.width << ',' << area.height
                  << ')';
}

template <class T, class V>
std::string RectangleT<T, V>::toString() const {
    return textForm(*this);
}

template struct RectangleT<double, double>;
template struct RectangleT<float, float>;
// The operator is a free template, so instantiating the struct does not cover it and it needs
// lines of its own.
template std::ostream& operator<<(std::ostream&, const RectangleT<double, double>&);
template std::ostream& operator<<(std::ostream&, const RectangleT<float, float>&);

}  // namespace zarvo::math::primitive
