/*
 * Holds the parts of the space and plane boxes that are not inline: listing corners, measuring the
 * radius and writing text. Both kinds of box share one radius helper, and each `getCorners` wraps
 * the result of `corners` in a shared array.
 */
#include "zarvo/math/primitive/AxisAlignedBox.h"

#include <algorithm>

#include "zarvo/math/TextForm.h"

namespace zarvo::math::primitive {
namespace {

// Picks the bound farther from zero on each axis, which together make up the farthest corner. For
// min (-3,1) and max (2,4) that is (3,4), so the result is 5.
template <class Vector>
auto distanceToFarthestCorner(const Vector& min, const Vector& max) {
    const auto farther = [](auto a, auto b) { return std::max(std::abs(a), std::abs(b)); };
    return Vector::Zip(min, max, farther).length();
}

}  // namespace

template <class T, class V>
auto AxisAlignedBoxT<T, V>::corners() const -> Corners {
    Corners all;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Index 5, binary 101, gives (max.x, min.y, max.z).
        all[i] = {(i & 1 ? max : min).x, (i & 2 ? max : min).y, (i & 4 ? max : min).z};
    }
    return all;
}

// Each call allocates a new array, so changing it does not affect the box; `corners` returns the
// same points without that allocation.
template <class T, class V>
auto AxisAlignedBoxT<T, V>::getCorners() const -> std::shared_ptr<Corners> {
    return std::make_shared<Corners>(corners());
}

template <class T, class V>
T AxisAlignedBoxT<T, V>::getRadius() const {
    return distanceToFarthestCorner(min, max);
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const AxisAlignedBoxT<T, V>& box) {
    return stream << '(' << box.min << ',' << box.max << ')';
}

template <class T, class V>
auto AxisAlignedBox2T<T, V>::getCorners() const -> std::shared_ptr<Corners> {
    return std::make_shared<Corners>(corners());
}

template <class T, class V>
T AxisAlignedBox2T<T, V>::getRadius() const {
    return distanceToFarthestCorner(min, max);
}

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const AxisAlignedBox2T<T, V>& box) {
    return stream << '(' << box.min << ',' << box.max << ')';
}

template <class T, class V>
std::string AxisAlignedBoxT<T, V>::toString() const {
    return textForm(*this);
}

template <class T, class V>
std::string AxisAlignedBox2T<T, V>::toString() const {
    return textForm(*this);
}

// Both the structs and their stream operators need instantiating, since the operators are free
// templates.
template struct AxisAlignedBoxT<double, double>;
template struct AxisAlignedBoxT<float, float>;
template std::ostream& operator<<(std::ostream&, const AxisAlignedBoxT<double, double>&);
template std::ostream& operator<<(std::ostream&, const AxisAlignedBoxT<float, float>&);

template struct AxisAlignedBox2T<double, double>;
template struct AxisAlignedBox2T<float, float>;
template std::ostream& operator<<(std::ostream&, const AxisAlignedBox2T<double, double>&);
template std::ostream& operator<<(std::ostream&, const AxisAlignedBox2T<float, float>&);

}  // namespace zarvo::math::primitive
