#pragma once

#include <cstdint>

#include "zarvo/base/cache/DiskCacheType.h"

namespace zarvo::content {

/// The sizes with which a content manager is built.
struct ContentManagerOption {
    /// Downloaders per server, and the most downloads in flight over all servers.
    std::uint32_t downloaderCount = 6;
    std::uint32_t networkThreadCount = 1;
    /// Threads for `requestProcessing`; with none, its tasks run on the thread that asks.
    std::uint32_t readerWorkerCount = 2;
    /// In decoded objects; 0 means no limit.
    std::uint32_t memoryCacheCapacity = 30;
    /// Carried with the others, but read by nobody.
    std::uint32_t reservedOption5 = 5;
    std::uint32_t reservedOption6 = 5;
    /// How many changes the disk cache collects before it writes its index; -1 for its default.
    std::int32_t diskCacheSaveFrequency = -1;
    base::cache::DiskCacheSpec diskCacheSpec = base::cache::DiskCacheSpec::Small;

    bool operator==(const ContentManagerOption&) const = default;
};

}  // namespace zarvo::content
