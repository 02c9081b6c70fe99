#pragma once

#include <cstdint>
#include <vector>

namespace zarvo::platform {

/// Reads the bound frame buffer as a host wants to see it: opaque RGBA, top row first.
void readOpaquePixels(int width, int height, std::vector<std::uint8_t>& pixels);

}  // namespace zarvo::platform
