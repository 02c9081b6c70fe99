/*
 * Computes the eight world corners of a turned box, by value or in a shared array.
 */
#include "zarvo/math/primitive/OrientedBox.h"

namespace zarvo::math::primitive {

template <class T, class V>
auto OrientedBoxT<T, V>::corners() const -> Corners {
    const Vector3 base = getWorldCenter();
    Corners all;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The bits of i choose the signs, with z reversed so that +z comes first: i = 5 gives (1,
        // -1, -1).
        const Vector3 signs(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? -1 : 1);
        all[i] = base + orientation * (halfSize * signs);
    }
    return all;
}

template <class T, class V>
auto OrientedBoxT<T, V>::getCorners() const -> std::shared_ptr<Corners> {
    return std::make_shared<Corners>(corners());
}

template struct OrientedBoxT<double, double>;
template struct OrientedBoxT<float, float>;

}  // namespace zarvo::math::primitive
