#pragma once

// The small conversions between the host's values and the engine's that every manager needs.

#include <cstddef>
#include <functional>

#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/image/Color.h"
#include "zarvo/platform/Geometry.h"
#include "zarvo/platform/UIColor.h"

namespace zarvo::bridge {

image::Color uiColorToNative(const platform::UIColor& color);

/// Brings radians into 0 to 2π, both ends included.
double normalizeAngle(double radians);

/// Points to whole pixels, towards zero. A width or height that comes out as 0 becomes 1.
base::toolkit::RectangleT<int> toPixelRect(const platform::CGRect& rect, double screenScale);

/// For a batch: calls `callback` the `count`-th time that the result or a copy of it is called.
/// Empty when `callback` is.
std::function<void()> countdown(std::size_t count, std::function<void()> callback);

}  // namespace zarvo::bridge
