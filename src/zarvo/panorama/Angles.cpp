#include "zarvo/panorama/Angles.h"

#include <cmath>
#include <numbers>

namespace zarvo::panorama {
namespace {

float wrap(double angle, double turn) {
    if (!std::isfinite(angle)) return 0;
    const double rest = std::fmod(angle, turn);
    // Whole turns forwards end at a full turn, and whole turns backwards at none.
    const bool addTurn = rest < 0 || (rest == 0 && angle > 0);
    return static_cast<float>(addTurn ? rest + turn : std::abs(rest));
}

}  // namespace

float AbsDegree(float degrees) {
    return wrap(degrees, 360);
}

float AbsRadian(float radians) {
    return wrap(radians, 2 * std::numbers::pi);
}

float DiffRadian(float a, float b) {
    return std::abs(std::abs(a) - std::abs(b));
}

}  // namespace zarvo::panorama
