#pragma once

#include <chrono>
#include <string>

#include "examples/demo/Host.h"

// Running without a window. Failures throw std::runtime_error.

namespace demo {

/// Runs until the map has drawn, the engine has had no load in flight and the picture has not
/// changed for a while, or until `limit` has passed. Gives what was still missing then, or nothing.
[[nodiscard]] std::string settle(Host& host, std::chrono::duration<double> limit);

/// Throws, naming the reason, when no file can be written at `path`; leaves no file behind that was
/// not there. So that a bad path is told before the picture is drawn.
void checkWritable(const std::string& path);

void writeScreenshot(const Host& host, const std::string& path);

/// Turns the camera through that many frames, and prints their mean time and the peak memory.
void measure(Host& host, int frames);

}  // namespace demo
