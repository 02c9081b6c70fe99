#pragma once

#include <string>
#include <vector>

#include <zarvo/ZarvoMapOpenAPI.h>

namespace demo {

/// The paths of the loads that the engine behind `container` has asked for and not yet delivered,
/// in no order. No host can ask this: the demo is built with the library's components rather than
/// against the shared library, so that it may look into the engine and wait for a slow server.
/// Main thread.
[[nodiscard]] std::vector<std::string> loadsInFlight(
    const zarvo::openapi::ZVViewContainer& container);

}  // namespace demo
