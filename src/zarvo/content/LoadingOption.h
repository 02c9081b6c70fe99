#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/cache/DiskCacheType.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/base/io/net/DownloaderInfo.h"
#include "zarvo/base/io/net/IDownloader.h"
#include "zarvo/content/ContentType.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::content {

/// One content request. The content manager copies it, and hands the copy to the type reader.
struct LoadingOption {
    /// Its text keys the memory cache, and its cache key the disk cache.
    base::io::Uri uri{};
    ContentType contentType = "unknown";
    base::invoke::Priority priority = base::invoke::Priority::Normal;
    std::uint32_t timeout = 12000;  ///< Milliseconds.
    scene::TileKey tileKey{};
    /// Who asks; for a layer's tiles, the layer's id.
    std::string queueName = "default";
    base::cache::DiskCacheType diskCacheType = base::cache::DiskCacheType::None;
    /// How the bytes were obtained. The content manager sets it before the reader runs; a slot
    /// that the caller of `loadSync` gives is filled in place.
    std::shared_ptr<base::io::net::DownloaderInfo> downloaderInfo{};
    /// Whether to store the result. The memory cache is consulted either way.
    bool useMemoryCache = false;
    /// The most bytes that the downloaded body may hold, compressed or inflated. A few megabytes
    /// suit tiles and documents; fonts need more.
    std::uint32_t maxBodyLength = base::io::net::RequestParam::kDefaultMaxBodyLength;
    /// Whether the caller writes a line of its own for a failed download, which then gets no
    /// second one from the content manager.
    bool logsItsOwnFailure = false;
    /// Whether a download that fails for a cause that may pass (no connection, a reset, no answer
    /// in time, a stalled body, a server error) is asked for again, with a growing pause and at
    /// once when the same server answers another request, until it arrives or is cancelled. A
    /// load that waits to be asked for again is not pending. The map's tiles do; content that is
    /// not there or that its reader refuses is delivered as the reader's empty result either way.
    bool retriesPassingFailures = false;
};

}  // namespace zarvo::content
