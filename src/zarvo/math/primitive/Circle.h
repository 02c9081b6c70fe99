#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::primitive {

/// A circle about a centre in the plane or in space. Equality allows the tolerance on the centre
/// but none on the radius.
template <class T, class VectorType>
struct CircleT {
    VectorType center;
    T radius = 0;

    constexpr CircleT() = default;
    constexpr CircleT(const VectorType& center, T radius) : center(center), radius(radius) {}

    constexpr bool operator==(const CircleT&) const = default;

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    static constexpr const CircleT& Largest() { return _Largest; }
    static constexpr const CircleT& Smallest() { return _Smallest; }

private:
    static const CircleT _Largest, _Smallest;
};

template <class T, class VectorType>
constexpr CircleT<T, VectorType> CircleT<T, VectorType>::_Largest{{},
                                                                  std::numeric_limits<T>::max()};
template <class T, class VectorType>
constexpr CircleT<T, VectorType> CircleT<T, VectorType>::_Smallest{
    {}, std::numeric_limits<T>::lowest()};

template <class T, class VectorType>
std::ostream& operator<<(std::ostream& stream, const CircleT<T, VectorType>& circle);

}  // namespace zarvo::math::primitive
