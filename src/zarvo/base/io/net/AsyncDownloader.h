#pragma once

#include <atomic>

#include "zarvo/base/io/net/IDownloader.h"

namespace zarvo::base::cache {
class DiskCache;
}

namespace zarvo::base::io::net {

class NetworkLoop;

/// Hands each request to the client for its scheme, made on first need and then kept. Any other
/// address is answered at once with "null client". Pooled by the downloader manager.
class AsyncDownloader final : public object::ObjectBase<IDownloader> {
public:
    AsyncDownloader(NetworkLoop& loop, std::shared_ptr<cache::DiskCache> diskCache)
        : _loop(loop), _diskCache(std::move(diskCache)) {}

    /// Makes no client yet.
    void initialize() override { _current = nullptr; }
    void request(RequestParam param) override;
    void cancel() override;
    void checkConnection() override;
    void release() override;

    /// The `code` of the last outcome.
    [[nodiscard]] std::int32_t getStatusCode() const override { return _last->statusCode; }
    [[nodiscard]] std::uint32_t getDownloadBodyCount() const override { return _last->bodyCount; }
    [[nodiscard]] std::uint32_t getDownloadHeaderCount() const override {
        return _last->headerCount;
    }

private:
    /// Shared with the request's callback, which fills it in on a network thread.
    struct Figures {
        std::int32_t statusCode = 0;
        std::uint32_t bodyCount = 0;
        std::uint32_t headerCount = 0;
    };

    IDownloader* _clientFor(UriScheme scheme);

    NetworkLoop& _loop;
    std::shared_ptr<cache::DiskCache> _diskCache;
    std::shared_ptr<IDownloader> _httpClient;
    std::shared_ptr<IDownloader> _httpsClient;
    /// Written by whichever thread starts a request, read by the one that cancels it.
    std::atomic<IDownloader*> _current = nullptr;
    std::shared_ptr<Figures> _last = std::make_shared<Figures>();
};

}  // namespace zarvo::base::io::net
