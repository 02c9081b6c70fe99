#pragma once

#include <type_traits>

#include "zarvo/math/Scalar.h"

// The arithmetic that the vectors and the Euler angles share, written once. Integer components
// wrap, and dividing one by zero gives zero.

namespace zarvo::math::algebra {

/// A tuple of like components. `Splat` makes one with every component the same, and `Zip` combines
/// two of them component by component.
template <class X>
concept Componentwise = requires(typename X::Component value) {
    X::Splat(value);
};

// The second parameter rules out `1 + iterator` early: clang 14 rejects it before it asks concepts.
template <Componentwise X, class = typename X::Component>
constexpr X operator+(const X& a, const std::type_identity_t<X>& b) {
    return X::Zip(a, b, [](auto l, auto r) { return static_cast<decltype(l)>(l + r); });
}

template <Componentwise X>
constexpr X operator-(const X& a, const std::type_identity_t<X>& b) {
    return X::Zip(a, b, [](auto l, auto r) { return static_cast<decltype(l)>(l - r); });
}

template <Componentwise X>
constexpr X operator*(const X& a, const std::type_identity_t<X>& b) {
    return X::Zip(a, b, [](auto l, auto r) { return static_cast<decltype(l)>(l * r); });
}

template <Componentwise X>
constexpr X operator/(const X& a, const std::type_identity_t<X>& b) {
    return X::Zip(a, b, [](auto l, auto r) { return divideOrZero(l, r); });
}

template <Componentwise X>
constexpr X operator-(const X& a) {
    return X::Zip(a, a, [](auto l, auto) { return static_cast<decltype(l)>(-l); });
}

// clang-format off
template <Componentwise X> constexpr X operator+(const X& a, typename X::Component s) { return a + X::Splat(s); }
template <Componentwise X> constexpr X operator-(const X& a, typename X::Component s) { return a - X::Splat(s); }
template <Componentwise X> constexpr X operator*(const X& a, typename X::Component s) { return a * X::Splat(s); }
template <Componentwise X> constexpr X operator*(typename X::Component s, const X& a) { return a * X::Splat(s); }
template <Componentwise X> constexpr X operator/(const X& a, typename X::Component s) { return a / X::Splat(s); }

template <Componentwise X, class Operand = X> constexpr X& operator+=(X& a, const Operand& b) { return a = a + b; }
template <Componentwise X, class Operand = X> constexpr X& operator-=(X& a, const Operand& b) { return a = a - b; }
template <Componentwise X, class Operand = X> constexpr X& operator*=(X& a, const Operand& b) { return a = a * b; }
template <Componentwise X, class Operand = X> constexpr X& operator/=(X& a, const Operand& b) { return a = a / b; }
// clang-format on

}  // namespace zarvo::math::algebra
