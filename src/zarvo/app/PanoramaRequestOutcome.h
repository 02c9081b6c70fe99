#pragma once

#include <cstdint>

namespace zarvo::app {

/// How a panorama request or search ended, as the engine tells the host. It travels as the
/// argument of the result event.
enum class PanoramaRequestOutcome : std::uint32_t {
    Success = 0,
    ParseFailed = 1,
    NoResult = 2,
    LoadFailed = 3,
    InvalidRequest = 4,
    Unknown = 6,
};

}  // namespace zarvo::app
