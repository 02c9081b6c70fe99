#pragma once

namespace zarvo::panorama {

/// The angle brought into 0 to 360, both included. One that is not finite gives 0.
[[nodiscard]] float AbsDegree(float degrees);
/// The same for 0 to 2 pi.
[[nodiscard]] float AbsRadian(float radians);
/// The difference between the magnitudes of two angles.
[[nodiscard]] float DiffRadian(float a, float b);

}  // namespace zarvo::panorama
