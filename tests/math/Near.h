#pragma once

#include <cmath>

#include <gtest/gtest.h>

namespace zarvo::test {

/// Whether two vectors are within `tolerance` of each other, or every element of two matrices is.
template <class Value>
testing::AssertionResult near(const Value& actual, const Value& expected, double tolerance) {
    bool close = true;
    if constexpr (requires { actual.elements; }) {
        for (int i = 0; i < std::ssize(actual.elements); ++i) {
            close = close && std::abs(actual[i] - expected[i]) <= tolerance;
        }
    } else {
        close = (actual - expected).length() <= tolerance;
    }
    if (close) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

}  // namespace zarvo::test
