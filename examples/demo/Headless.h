#pragma once

#include <string>

#include "examples/demo/Host.h"

// Running without a window. Failures throw std::runtime_error.

namespace demo {

/// Runs until the map has drawn and then stopped drawing.
void settle(Host& host);

void writeScreenshot(const Host& host, const std::string& path);

/// Turns the camera through that many frames, and prints their mean time and the peak memory.
void measure(Host& host, int frames);

}  // namespace demo
