#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "examples/demo/Host.h"

// Running without a window. Failures throw std::runtime_error.

namespace demo {

/// The requests that the server is answering now, if the demo can see them: it can for its
/// built-in server, and not for another.
using RequestsInFlight = std::function<std::vector<std::string>()>;

/// Runs until the map has drawn, nothing has been loading and the picture has not changed for a
/// while, or until `limit` has passed. Gives what was still missing then, or nothing.
[[nodiscard]] std::string settle(Host& host, std::chrono::seconds limit,
                                 const RequestsInFlight& requestsInFlight = {});

void writeScreenshot(const Host& host, const std::string& path);

/// Turns the camera through that many frames, and prints their mean time and the peak memory.
void measure(Host& host, int frames);

}  // namespace demo
