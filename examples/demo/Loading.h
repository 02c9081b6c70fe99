#pragma once

#include <cstddef>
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

/// How many loads have failed in this process so far.
[[nodiscard]] std::size_t failedLoadCount();

/// Empty when no load failed after the first `since`; otherwise one line that gives how many
/// failed after those, and the first address.
[[nodiscard]] std::string describeFailedLoads(std::size_t since);

}  // namespace demo
