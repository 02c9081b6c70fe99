#pragma once

#include <cstdint>
#include <string>

#include "zarvo/base/cache/DiskCacheType.h"

namespace zarvo::scene::layer {

/// A layer's content settings, copied into every loading option that it makes.
struct ContentOption {
    std::string contentType = "unknown";
    std::uint32_t priority = 1;
    std::string queueName = "default";
    base::cache::DiskCacheType diskCacheType = base::cache::DiskCacheType::None;
    bool useMemoryCache = false;
};

}  // namespace zarvo::scene::layer
