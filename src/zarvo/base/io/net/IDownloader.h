#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "zarvo/base/cache/DiskCacheItem.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/base/io/net/DownloaderInfo.h"

namespace zarvo::base::io::net {

/// The bytes are never null; after a failure they are empty, or the stale copy.
using DownloadCallback =
    std::function<void(const std::shared_ptr<container::ByteArray>&, const DownloaderInfo&)>;

struct RequestParam {
    Uri uri{};
    DownloadCallback callback{};
    /// Where a fresh body is stored, to wait for its confirmation.
    cache::DiskCacheType diskCacheType = cache::DiskCacheType::None;
    /// What the disk cache had. Its data, if any, is the stale copy.
    cache::DiskCacheItem cacheItem{};
    std::uint32_t timeout = 15000;  ///< Milliseconds, for all attempts together.
    /// The most bytes that the body may hold, compressed or inflated; a longer one fails.
    std::uint32_t maxBodyLength = kDefaultMaxBodyLength;

    static constexpr std::uint32_t kDefaultMaxBodyLength = 4 << 20;
};

/// Fetches one address at a time, for one owning thread.
class IDownloader : public virtual object::IObject {
public:
    /// Readies the downloader for its requests; called once, before the first.
    virtual void initialize() = 0;
    /// Calls back exactly once, also after `cancel`, usually on a network thread. From then on the
    /// downloader is free for the next request.
    virtual void request(RequestParam param) = 0;
    virtual void cancel() = 0;
    /// Drops a kept connection that has outlived its limits.
    virtual void checkConnection() = 0;
    /// Shuts down for good, without calling back.
    virtual void release() = 0;

    /// Figures of the last request, valid once it has called back.
    [[nodiscard]] virtual std::int32_t getStatusCode() const = 0;
    [[nodiscard]] virtual std::uint32_t getDownloadBodyCount() const = 0;
    [[nodiscard]] virtual std::uint32_t getDownloadHeaderCount() const = 0;
};

}  // namespace zarvo::base::io::net
