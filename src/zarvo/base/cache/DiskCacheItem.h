#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/cache/DiskCacheType.h"
#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::cache {

/// A cached response. Times are in seconds since the epoch.
struct DiskCacheItem {
    static constexpr std::int64_t kNoModificationTime = -1;

    std::int64_t ctime = 0;        ///< The response's Last-Modified.
    std::int64_t atime = 0;        ///< When it was stored or last found current.
    std::int64_t requestTime = 0;  ///< Of the request in progress; never stored.
    std::int64_t maxage = 0;       ///< Seconds for which it needs no revalidation.
    DiskCacheType type = DiskCacheType::Normal;
    std::string dir{};  ///< The slot directory; empty for long-term entries.
    /// The body as it was sent, perhaps compressed. Null for a miss.
    std::shared_ptr<container::ByteArray> data{};
    /// Of the body as it was sent; a size of 0 is unknown, in rows of older caches.
    std::uint32_t size = 0;
    std::uint32_t checksum = 0;

    [[nodiscard]] bool isFresh() const { return data && requestTime - atime < maxage; }

    /// The body as readers want it. Null when there is none, or when it fails to inflate to at
    /// most `maxLength` bytes (0 for the inflater's own limit).
    [[nodiscard]] std::shared_ptr<container::ByteArray> inflatedData(
        std::uint32_t maxLength = 0) const;

    /// Sets the size and checksum to the data's.
    void sign();
    /// Whether the data is what was signed, as far as the size and checksum tell.
    [[nodiscard]] bool matchesData() const;
};

}  // namespace zarvo::base::cache
