/*
 * Stateless conversions of colors, angles and rectangles, and a counter that folds a batch of
 * calls into one.
 */
#include "bridge/convert/Conversions.h"

#include <cmath>
#include <memory>
#include <utility>

#include "zarvo/math/Scalar.h"

namespace zarvo::bridge {

image::Color uiColorToNative(const platform::UIColor& color) {
    return {static_cast<float>(color.red), static_cast<float>(color.green),
            static_cast<float>(color.blue), static_cast<float>(color.alpha)};
}

double normalizeAngle(double radians) {
    constexpr double kTurn = 2 * math::PI;
    // Whole turns come off as 2π times their count, which stays a double so that no angle is too
    // large for it.
    if (std::abs(radians) > kTurn) radians -= kTurn * std::trunc(radians / kTurn);
    // Taking off whole turns keeps the sign: -5π/2 becomes -π/2 above, then 3π/2 here. Exactly 2π
    // passes unchanged.
    return radians < 0 ? radians + kTurn : radians;
}

base::toolkit::RectangleT<int> toPixelRect(const platform::CGRect& rect, double screenScale) {
    const auto pixels = [&](double points) {
        return math::saturatingCast<int>(points * screenScale);
    };
    // At a scale of 2, a width of 0.4 points is 0.8 pixels, truncates to 0 and becomes 1.
    const auto extent = [&](double points) { return pixels(points) == 0 ? 1 : pixels(points); };
    return {pixels(rect.origin.x), pixels(rect.origin.y), extent(rect.size.width),
            extent(rect.size.height)};
}

std::function<void()> countdown(std::size_t count, std::function<void()> callback) {
    if (!callback) return {};
    struct State {
        std::size_t remaining;
        std::function<void()> callback;
    };
    // Copies of a std::function copy the lambda, so the count sits behind a shared pointer that
    // they all use. The check for 0 keeps late calls from wrapping the count round.
    return [state = std::make_shared<State>(State{count, std::move(callback)})] {
        if (state->remaining > 0 && --state->remaining == 0) state->callback();
    };
}

}  // namespace zarvo::bridge
