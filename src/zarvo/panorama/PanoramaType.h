#pragma once

#include <cstdint>

namespace zarvo::panorama {

/// The kind of place that a panorama shows.
enum class PanoramaType : std::uint32_t { StreetLevel = 0 };

}  // namespace zarvo::panorama
