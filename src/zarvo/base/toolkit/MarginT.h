#pragma once

#include "zarvo/base/toolkit/SameBits.h"

namespace zarvo::base::toolkit {

/// Distances from four edges, in pixels. The default is (0, 0, 1, 1), not Zero().
template <typename T>
struct MarginT {
    T left = 0;
    T right = 0;
    T top = 1;
    T bottom = 1;

    constexpr MarginT() = default;
    constexpr MarginT(T left, T right, T top, T bottom)
        : left(left), right(right), top(top), bottom(bottom) {}
    constexpr explicit MarginT(T all) : MarginT(all, all, all, all) {}

    static constexpr MarginT Zero() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const MarginT& other) const { return SameBits(*this, other); }
};

}  // namespace zarvo::base::toolkit
