#pragma once

#include <cstdint>

namespace zarvo::base::cache {

/// Which shelf of the disk cache a body goes on. The numbers are stored in the index.
enum class DiskCacheType : std::int32_t {
    None = -1,     ///< Not cached on disk.
    Normal = 0,    ///< Tiles and documents; the first to go when space runs low.
    LongTerm = 1,  ///< Fonts.
};

/// How much of its index the disk cache keeps in memory: 2500, 5000 or 8000 entries.
enum class DiskCacheSpec : std::uint32_t { Small = 0, Medium = 1, Large = 2 };

}  // namespace zarvo::base::cache
