#pragma once

#include <cstdint>

namespace zarvo::math::interpolation {

/// The easing curves. `In` accelerates, `Out` decelerates, and `Sign` names the sine curves.
/// Animation records carry these numbers.
enum class InterpolationMethod : std::int32_t {
    Linear = 0,
    QuadraticIn = 1,
    QuadraticOut = 2,
    QuadraticInOut = 3,
    CubicIn = 4,
    CubicOut = 5,
    CubicInOut = 6,
    QuarticIn = 7,
    QuarticOut = 8,
    QuarticInOut = 9,
    QuinticIn = 10,
    QuinticOut = 11,
    QuinticInOut = 12,
    SignIn = 13,
    SignOut = 14,
    SignInOut = 15,
};

}  // namespace zarvo::math::interpolation
