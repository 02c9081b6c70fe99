#pragma once

#include <cstddef>

// A terrain's option comes from a server, so nothing in it may be able to exhaust the device.

namespace zarvo::scene::terrain {

/// The finest level that can be current. Its tiles are well under a metre wide on a world map.
inline constexpr int kMaxTileLevel = 26;

/// No tile splits once a tree has this many nodes. A tilted view needs several hundred.
inline constexpr std::size_t kMaxTileNodes = 50'000;

}  // namespace zarvo::scene::terrain
