#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::primitive {

/// A ball. Equality allows the tolerance on the centre but none on the radius.
template <class T, class V>
struct SphereT {
    using Vector3 = algebra::Vector3T<T, V>;

    Vector3 center;
    T radius = 0;

    constexpr SphereT() = default;
    constexpr SphereT(const Vector3& center, T radius) : center(center), radius(radius) {}

    constexpr bool operator==(const SphereT&) const = default;

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    /// The sphere that is never culled.
    static constexpr const SphereT& Largest() { return _Largest; }
    /// The sphere that is always culled.
    static constexpr const SphereT& Smallest() { return _Smallest; }

private:
    static const SphereT _Largest, _Smallest;
};

template <class T, class V>
constexpr SphereT<T, V> SphereT<T, V>::_Largest{{}, std::numeric_limits<T>::max()};
template <class T, class V>
constexpr SphereT<T, V> SphereT<T, V>::_Smallest{{}, std::numeric_limits<T>::lowest()};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const SphereT<T, V>& sphere);

}  // namespace zarvo::math::primitive
