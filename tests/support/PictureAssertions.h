#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/support/Picture.h"

// For EXPECT_TRUE. A failure writes the picture to a PNG file and names it in its message.

namespace zarvo::test {

[[nodiscard]] testing::AssertionResult pixelIs(const Picture& picture, int x, int y,
                                               image::Color color, int tolerance = kColorTolerance);

/// Every pixel of `area`.
[[nodiscard]] testing::AssertionResult areaIs(const Picture& picture, const Picture::Rect& area,
                                              image::Color color, int tolerance = kColorTolerance);

/// Every pixel of `area`, and no pixel outside it.
[[nodiscard]] testing::AssertionResult onlyAreaIs(const Picture& picture, const Picture::Rect& area,
                                                  image::Color color,
                                                  int tolerance = kColorTolerance);

/// The sizes are equal, and so is at least `share` of the pixels.
[[nodiscard]] testing::AssertionResult picturesMatch(const Picture& actual, const Picture& expected,
                                                     double share = 1.0,
                                                     int tolerance = kColorTolerance);

/// Writes "<suite>.<test>-<number>.png" into "pictures" beside the program's folder, and returns
/// the path.
std::string savePicture(const Picture& picture);

}  // namespace zarvo::test
