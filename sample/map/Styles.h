#pragma once

#include <string>

#include "sample/map/Palette.h"

// The style documents, one for each layer. Sizes are pixels at screen scale 2.
namespace zarvo::sample {

[[nodiscard]] std::string makeBaseStyle(const Palette& palette);
[[nodiscard]] std::string makeBuildingStyle(const Palette& palette);
[[nodiscard]] std::string makeTrafficStyle(const Palette& palette);

/// `magnification` is 1 for the "@2x" document. A `font` has to be downloaded; none is the default.
[[nodiscard]] std::string makePlaceStyle(const Palette& palette, double magnification,
                                         const std::string& font = {});

/// For a layer whose tiles bring their own colours; it only names what they draw.
[[nodiscard]] std::string makeBareStyle(const std::string& category, const std::string& type);

}  // namespace zarvo::sample
